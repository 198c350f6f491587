#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

#include "lib/path_text.hpp"
#include "safety/trash.hpp"

namespace vornix {
namespace {

bool is_dot_entry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

}  // namespace

// Lists the folders inside each volume's .Trashes under `volumes_root`, each paired with the
// volume's readable name. A root, volume or .Trashes that cannot be opened adds nothing, and no
// error is reported.
std::vector<ExternalTrash> external_trash_dirs_in(const std::filesystem::path& volumes_root) {
  std::vector<ExternalTrash> out;
  DIR* volumes = ::opendir(volumes_root.c_str());
  if (volumes == nullptr) return out;
  while (const dirent* v = ::readdir(volumes)) {
    if (is_dot_entry(v->d_name)) continue;
    // The readable name is only for showing; the path below keeps the raw bytes.
    const std::string volume = utf8_lossy(v->d_name);
    const std::filesystem::path trashes = volumes_root / v->d_name / ".Trashes";
    DIR* listing = ::opendir(trashes.c_str());
    if (listing == nullptr) continue;
    while (const dirent* t = ::readdir(listing)) {
      if (is_dot_entry(t->d_name)) continue;
      const std::filesystem::path dir = trashes / t->d_name;
      struct stat st;
      // Links are followed for this test.
      if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) out.push_back({volume, dir});
    }
    ::closedir(listing);
  }
  ::closedir(volumes);
  // Results come in readdir order, volume by volume, unsorted.
  return out;
}

std::vector<ExternalTrash> external_trash_dirs() { return external_trash_dirs_in("/Volumes"); }

}  // namespace vornix
