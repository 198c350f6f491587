#include "platform/rename_noreplace.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vornix {

int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int err = errno;
  if (err != EINVAL && err != ENOSYS) return err;
  // File systems without the flag: a hard link fails on an existing name, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int unlink_err = errno;
    ::unlink(to.c_str());
    return unlink_err;
  }
  return 0;
}

// Without the flag: a hard link (which never replaces) for files; for folders a plain rename
// onto a name just seen free.
int rename_noreplace_at(int from_fd, const std::string& from, int to_fd, const std::string& to, bool is_dir) {
  if (::renameat2(from_fd, from.c_str(), to_fd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int err = errno;
  if (err != EINVAL && err != ENOSYS) return err;
  if (is_dir) {
    struct stat st;
    if (::fstatat(to_fd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(from_fd, from.c_str(), to_fd, to.c_str()) == 0 ? 0 : errno;
  }
  if (::linkat(from_fd, from.c_str(), to_fd, to.c_str(), 0) != 0) return errno;
  if (::unlinkat(from_fd, from.c_str(), 0) != 0) {
    const int unlink_err = errno;
    ::unlinkat(to_fd, to.c_str(), 0);
    return unlink_err;
  }
  return 0;
}

}  // namespace vornix
