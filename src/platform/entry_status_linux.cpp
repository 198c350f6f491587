// statx: one call gives the type, the blocks and the mount id (Linux 5.8 and later).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

#include "platform/entry_status.hpp"

namespace vornix {

bool entry_status_at(int dir_fd, const char* name, EntryStatus& out) {
  struct statx sx;
  const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
  if (::statx(dir_fd, name, flags, STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO | STATX_BLOCKS | STATX_SIZE | STATX_MNT_ID,
              &sx) != 0)
    return false;
  // A kernel that cannot name the mount cannot tell a bind mount from its parent: nothing is
  // taken as inside one mount then.
  if ((sx.stx_mask & STATX_MNT_ID) == 0) {
    errno = ENOTSUP;
    return false;
  }
  out.mode = sx.stx_mode;
  out.owner = sx.stx_uid;
  out.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  out.inode = sx.stx_ino;
  out.blocks = sx.stx_blocks;
  out.size = sx.stx_size;
  out.mount = sx.stx_mnt_id;
  return true;
}

}  // namespace vornix
