/*
 * Opens folders by path, or relative to a folder descriptor, all with one flag set: read-only,
 * directory-only and close-on-exec, with O_NOFOLLOW added unless the caller asks to follow.
 * working_folder_fd gives AT_FDCWD as a dir_fd.
 */
#include "platform/open_folder.hpp"

#include <fcntl.h>

namespace vornix {
namespace {

int flags(Follow follow) { return O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow == Follow::yes ? 0 : O_NOFOLLOW); }

}  // namespace

int open_folder(const char* path, Follow follow) { return ::open(path, flags(follow)); }

int working_folder_fd() { return AT_FDCWD; }

int open_folder_at(int dir_fd, const char* name, Follow follow) { return ::openat(dir_fd, name, flags(follow)); }

}  // namespace vornix
