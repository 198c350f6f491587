#pragma once
// What one entry is and which mount it lies on, for walks that must stay inside one mount: the
// kernel's mount id on Linux, so that a bind mount of the same file system (same device) still
// counts as another place; the device elsewhere.
#include <sys/types.h>

#include <cstdint>

namespace vornix {

struct EntryStatus {
  mode_t mode = 0;
  uid_t owner = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t blocks = 0;  // 512-byte blocks allocated
  std::uint64_t size = 0;
  std::uint64_t mount = 0;  // which mount the entry lies on (for a mount point: the one on it)
};

// The entry `name` of the folder open as `dir_fd` (an empty name: that open object itself),
// never through a final link and never triggering an automount; false (errno set) when it
// cannot be read, or when the system cannot tell its mount.
bool entry_status_at(int dir_fd, const char* name, EntryStatus& out);

}  // namespace vornix
