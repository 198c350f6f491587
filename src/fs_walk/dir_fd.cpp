#include "fs_walk/dir_fd.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace vornix {
namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

int open_dir_at(int parent_fd, const char* name) { return ::openat(parent_fd, name, kDirFlags | O_NOFOLLOW); }

int open_dir(const std::filesystem::path& path, Follow follow) {
  return ::open(path.c_str(), kDirFlags | (follow == Follow::yes ? 0 : O_NOFOLLOW));
}

DirFd::~DirFd() {
  if (fd_ >= 0) ::close(fd_);
}

DirFd& DirFd::operator=(DirFd&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.release();
  }
  return *this;
}

}  // namespace vornix
