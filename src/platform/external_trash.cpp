/*
 * Walks each entry under the volumes folder and lists every entry of its .Trashes folder that
 * stats as a folder, pairing it with the volume's name made into UTF-8. A volume or .Trashes
 * folder that cannot be listed is skipped rather than failing the call.
 */
#include "platform/external_trash.hpp"

#include <sys/stat.h>

#include "base/path_text.hpp"
#include "platform/list_names.hpp"

namespace vornix {

std::vector<ExternalTrash> external_trash_dirs_in(const std::filesystem::path& volumes_root) {
  std::vector<ExternalTrash> out;
  const auto volumes = list_names(volumes_root);
  if (!volumes) return out;
  for (const auto& v : *volumes) {
    const std::filesystem::path trashes = volumes_root / v / ".Trashes";
    const auto entries = list_names(trashes);
    if (!entries) continue;
    for (const auto& t : *entries) {
      const std::filesystem::path dir = trashes / t;
      struct stat st;
      // Links are followed for this test.
      if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) out.push_back({utf8_lossy(v), dir});
    }
  }
  return out;
}

std::vector<ExternalTrash> external_trash_dirs() { return external_trash_dirs_in("/Volumes"); }

}  // namespace vornix
