// No bind mounts here: the device tells the mount.
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/entry_status.hpp"

namespace vornix {

bool entry_status_at(int dir_fd, const char* name, EntryStatus& out) {
  struct stat st;
  // An empty name reads the open object itself through fstat; otherwise a final link is read as
  // the link.
  const int rc = name[0] == '\0' ? ::fstat(dir_fd, &st) : ::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW);
  if (rc != 0) return false;
  out.mode = st.st_mode;
  out.owner = st.st_uid;
  out.device = static_cast<std::uint64_t>(st.st_dev);
  out.inode = static_cast<std::uint64_t>(st.st_ino);
  out.blocks = static_cast<std::uint64_t>(st.st_blocks);
  out.size = static_cast<std::uint64_t>(st.st_size);
  // The mount repeats the device, so callers comparing mounts compare devices here.
  out.mount = static_cast<std::uint64_t>(st.st_dev);
  return true;
}

}  // namespace vornix
