#pragma once
// A descriptor that any thread can make readable, so a loop asleep in poll() wakes at once
// instead of at its next tick.
#include "platform/unique_fd.hpp"

namespace vornix {

class WakeSignal {
 public:
  WakeSignal();
  // Readable after wake() until drain(); -1 when the system gave none (the loop then only ticks).
  int fd() const { return read_.get(); }
  // Any thread; many wakes before one drain are one wake.
  void wake() const;
  // The loop's thread, after poll() said readable.
  void drain() const;

 private:
  UniqueFd read_;
  UniqueFd write_;  // the same descriptor as read_ where one serves both ways
};

}  // namespace vornix
