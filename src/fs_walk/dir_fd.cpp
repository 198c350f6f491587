/*
 * Opens folders without following links and identifies them by device and inode, so a walk
 * climbing to ".." can confirm it reached the folder it came from.
 */
#include "fs_walk/dir_fd.hpp"

#include <sys/stat.h>

#include "platform/open_folder.hpp"

namespace vornix {

int open_dir_at(int parent_fd, const char* name) { return open_folder_at(parent_fd, name, Follow::no); }

int open_dir(const std::filesystem::path& path, Follow follow) { return open_folder(path.c_str(), follow); }

bool dir_id(int fd, DirId& out) {
  struct stat st;
  if (descriptor_status(fd, st) != 0) return false;
  out = DirId{st.st_dev, st.st_ino};
  return true;
}

int open_parent_checked(int fd, const DirId& expected) {
  UniqueFd up(open_folder_at(fd, "..", Follow::no));
  DirId got;
  // Otherwise UniqueFd closes the opened parent.
  if (up && dir_id(up.get(), got) && got.dev == expected.dev && got.ino == expected.ino) return up.release();
  return -1;
}

}  // namespace vornix
