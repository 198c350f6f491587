#include "platform/dir_stream.hpp"

#include <dirent.h>
#include <unistd.h>

namespace vornix {

// readdir on a copy of the descriptor, so that closing the stream leaves the caller's open.
DirStream::DirStream(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {
  const int copy = ::dup(fd);
  if (copy < 0) return;
  DIR* d = ::fdopendir(copy);
  if (d == nullptr) {
    ::close(copy);
    return;
  }
  native_ = d;
}

DirStream::~DirStream() {
  if (native_ != nullptr) ::closedir(static_cast<DIR*>(native_));
}

bool DirStream::next(RawEntry& out) {
  if (native_ == nullptr) return false;
  while (const dirent* d = ::readdir(static_cast<DIR*>(native_))) {
    if (is_dot_or_dotdot(d->d_name)) continue;
    out = RawEntry{d->d_name, d->d_type};
    return true;
  }
  return false;
}

}  // namespace vornix
