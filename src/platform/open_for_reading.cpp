/*
 * Opens a named entry relative to a folder descriptor with flags that refuse a final link, never
 * block on a pipe and never take a terminal, then reads from it; a read is retried only after
 * EINTR.
 */
#include "platform/open_for_reading.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vornix {

int open_for_reading_at(int dir_fd, const char* name) {
  return ::openat(dir_fd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
}

long read_some(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

}  // namespace vornix
