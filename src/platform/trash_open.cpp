// Opening a Trash folder without following a link at it or below it, nor into another mount.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/entry_status.hpp"
#include "platform/trash_folders.hpp"

namespace vornix {
namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder `name` of the open folder `at`, not a link, on `at`'s mount.
UniqueFd open_on_same_mount(int at, const std::string& name, int& error) {
  EntryStatus above, self;
  if (!entry_status_at(at, "", above)) {
    error = errno;
    return UniqueFd();
  }
  UniqueFd fd(::openat(at, name.c_str(), kDirFlags));
  if (!fd.ok() || !entry_status_at(fd.get(), "", self)) {
    error = errno;
    return UniqueFd();
  }
  if (self.mount != above.mount) {
    error = EXDEV;
    return UniqueFd();
  }
  return fd;
}

}  // namespace

UniqueFd open_trash_dir(const TrashFolder& folder, int& error) {
  error = 0;
  const std::string name = folder.dir.filename().native();
  if (!folder.dir.is_absolute() || name.empty() || name == "." || name == "..") {
    error = EINVAL;
    return UniqueFd();
  }
  UniqueFd above(::open(folder.dir.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!above.ok()) {
    error = errno;
    return UniqueFd();
  }
  return open_on_same_mount(above.get(), name, error);
}

UniqueFd open_trash_items(const TrashFolder& folder, int& error) {
  UniqueFd dir = open_trash_dir(folder, error);
  if (!dir.ok() || folder.files == folder.dir) return dir;
  if (folder.files.parent_path() != folder.dir) {
    error = EINVAL;
    return UniqueFd();
  }
  return open_on_same_mount(dir.get(), folder.files.filename().native(), error);
}

}  // namespace vornix
