// The user's Trash folders on Linux (the home one, then those of the local mounted file systems),
// and emptying one of them by descriptor.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/path_text.hpp"
#include "base/try.hpp"
#include "platform/home_dir.hpp"
#include "platform/mount_table.hpp"
#include "platform/process.hpp"
#include "platform/remove_contents.hpp"
#include "platform/trash_folders.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// A folder of this user, not a link: the only kind of Trash folder we read or empty.
std::optional<struct stat> own_folder(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
  return st;
}

std::string volume_name(const fs::path& mount) {
  const std::string last = mount.filename().native();
  return utf8_lossy(last.empty() ? mount.native() : last);
}

}  // namespace

Result<fs::path> home_trash_dir() {
  // An absolute XDG_DATA_HOME moves the user's data folder, and the desktop's Trash with it.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
    return fs::path(data) / "Trash";
  fs::path home = TRY(home_dir());
  return home / ".local" / "share" / "Trash";
}

Result<std::vector<TrashFolder>> user_trash_folders() {
  fs::path home = TRY(home_trash_dir());
  std::vector<TrashFolder> out;
  out.push_back({home, home / "files", ""});
  std::set<std::pair<dev_t, ino_t>> seen;
  struct stat st;
  if (::stat(home.c_str(), &st) == 0) seen.insert({st.st_dev, st.st_ino});

  const std::string uid = std::to_string(::geteuid());
  for (const MountEntry& m : current_mounts()) {
    // Looking into a share that stopped answering would hang here.
    if (!is_local_file_system(m.type)) continue;
    const fs::path& mount = m.point;
    std::vector<fs::path> candidates;
    struct stat shared;
    const fs::path dot_trash = mount / ".Trash";
    if (::lstat(dot_trash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX))
      candidates.push_back(dot_trash / uid);
    candidates.push_back(mount / (".Trash-" + uid));
    for (const fs::path& c : candidates) {
      const auto own = own_folder(c);
      if (!own || !seen.insert({own->st_dev, own->st_ino}).second) continue;
      out.push_back({c, c / "files", volume_name(mount)});
    }
  }
  return out;
}

Status empty_trash_folder(const TrashFolder& folder) {
  int error = 0;
  UniqueFd dir = open_trash_dir(folder, error);
  if (!dir.ok()) {
    if (error == ENOENT) return ok_status();
    return Err{path_text(folder.dir) + ": " + os_error_text(error)};
  }
  struct stat st;
  if (::fstat(dir.get(), &st) != 0) return Err{path_text(folder.dir) + ": " + os_error_text(errno)};
  if (st.st_uid != ::geteuid()) return Err{path_text(folder.dir) + " does not belong to this user"};
  std::string first_error;
  for (const char* sub : {"files", "info"}) {
    Status s = remove_contents(dir.get(), sub);
    if (!s && first_error.empty()) first_error = s.error();
  }
  if (::unlinkat(dir.get(), "directorysizes", 0) != 0 && errno != ENOENT && first_error.empty())
    first_error = "directorysizes: " + os_error_text(errno);
  if (!first_error.empty()) return Err{first_error};
  return ok_status();
}

}  // namespace vornix
