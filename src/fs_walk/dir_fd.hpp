#pragma once
// Open folders for listing: read-only, close-on-exec, never through a final symbolic link
// unless the caller asks (a root given by the user may be one).
#include <sys/types.h>

#include <filesystem>

#include "fs_walk/entry.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

// The entry `name` of the open folder `parent_fd`; -1 (errno set) when it is no folder or
// cannot be opened.
int open_dir_at(int parent_fd, const char* name);
int open_dir(const std::filesystem::path& path, Follow follow);

// Which folder a descriptor is: its device and inode.
struct DirId {
  dev_t dev = 0;
  ino_t ino = 0;
};
// false when the descriptor cannot be read.
bool dir_id(int fd, DirId& out);

// The folder above the one open as `fd`, if it is still `expected`: a walk that climbs back up
// never lands anywhere else when a folder was moved meanwhile. -1 otherwise.
int open_parent_checked(int fd, const DirId& expected);

// One open folder, closed when it goes.
using DirFd = UniqueFd;

}  // namespace vornix
