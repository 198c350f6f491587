#include "platform/wake_signal.hpp"

#include <sys/eventfd.h>

#include <cstdint>

namespace vornix {

WakeSignal::WakeSignal() : read_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void WakeSignal::wake() const {
  const std::uint64_t one = 1;
  // A full counter is already readable: the failure needs no handling.
  [[maybe_unused]] const ssize_t n = ::write(read_.get(), &one, sizeof one);
}

void WakeSignal::drain() const {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t n = ::read(read_.get(), &count, sizeof count);
}

}  // namespace vornix
