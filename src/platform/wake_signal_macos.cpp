#include "platform/wake_signal.hpp"

#include <fcntl.h>

namespace vornix {

WakeSignal::WakeSignal() {
  int ends[2];
  if (::pipe(ends) != 0) return;
  for (int fd : ends) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
  }
  read_ = UniqueFd(ends[0]);
  write_ = UniqueFd(ends[1]);
}

void WakeSignal::wake() const {
  const char one = 1;
  // A full pipe is already readable: the failure needs no handling.
  [[maybe_unused]] const ssize_t n = ::write(write_.get(), &one, 1);
}

void WakeSignal::drain() const {
  char buf[64];
  while (::read(read_.get(), buf, sizeof buf) > 0) {
  }
}

}  // namespace vornix
