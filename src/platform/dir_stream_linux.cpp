/*
 * Lists a folder by reading raw getdents64 records into the caller's buffer and stepping through
 * them; returned names point into that buffer, so each is overwritten by the next refill.
 */
#include "platform/dir_stream.hpp"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace vornix {
namespace {

struct linux_dirent64 {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[];
};

}  // namespace

DirStream::DirStream(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}

DirStream::~DirStream() = default;

bool DirStream::next(RawEntry& out) {
  for (;;) {
    if (offset_ >= filled_) {
      // One getdents64 call returns as many names as the buffer holds.
      filled_ = ::syscall(SYS_getdents64, fd_, buffer_, size_);
      offset_ = 0;
      // A result of 0 means the listing is done and a negative one means an error; both end with
      // false.
      if (filled_ <= 0) {
        filled_ = 0;
        return false;
      }
    }
    const auto* d = reinterpret_cast<const linux_dirent64*>(buffer_ + offset_);
    // Each record's d_reclen covers its padded name, so adding it puts the cursor at the next
    // record.
    offset_ += d->d_reclen;
    if (is_dot_or_dotdot(d->d_name)) continue;
    out = RawEntry{d->d_name, d->d_type};
    return true;
  }
}

}  // namespace vornix
