/*
 * Wraps stat, lstat, fstatat and fstat so that each returns 0 or an errno.
 */
#include "platform/file_status.hpp"

#include <fcntl.h>

#include <cerrno>

namespace vornix {
namespace {

// A failed call that left errno at 0 still reports failure, as EIO.
int outcome(int rc) { return rc == 0 ? 0 : (errno != 0 ? errno : EIO); }

}  // namespace

int file_status(const std::filesystem::path& path, Follow follow, struct stat& out) {
  return outcome(follow == Follow::yes ? ::stat(path.c_str(), &out) : ::lstat(path.c_str(), &out));
}

int file_status_at(int dir_fd, const char* name, Follow follow, struct stat& out) {
  // Flags 0 follows a final link; AT_SYMLINK_NOFOLLOW reads the link itself.
  return outcome(::fstatat(dir_fd, name, &out, follow == Follow::yes ? 0 : AT_SYMLINK_NOFOLLOW));
}

int descriptor_status(int fd, struct stat& out) { return outcome(::fstat(fd, &out)); }

}  // namespace vornix
