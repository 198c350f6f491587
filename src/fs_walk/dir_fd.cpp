#include "fs_walk/dir_fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornix {
namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

int open_dir_at(int parent_fd, const char* name) { return ::openat(parent_fd, name, kDirFlags | O_NOFOLLOW); }

int open_dir(const std::filesystem::path& path, Follow follow) {
  return ::open(path.c_str(), kDirFlags | (follow == Follow::yes ? 0 : O_NOFOLLOW));
}

bool dir_id(int fd, DirId& out) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  out = DirId{st.st_dev, st.st_ino};
  return true;
}

int open_parent_checked(int fd, const DirId& expected) {
  UniqueFd up(::openat(fd, "..", kDirFlags | O_NOFOLLOW));
  DirId got;
  if (up && dir_id(up.get(), got) && got.dev == expected.dev && got.ino == expected.ino) return up.release();
  return -1;
}

}  // namespace vornix
