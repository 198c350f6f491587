#pragma once
// SIGINT and SIGTERM turned into a wake-up that an ordinary thread waits for. A blocked signal
// mask would not do: libraries start threads of their own before main (WebKit's allocator
// does), and any thread with the signal unblocked would take the default action and end the
// process. SIGPIPE is ignored while it lives, so a closed socket is an error, not an exit.
#include "platform/unique_fd.hpp"

namespace vornix {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // false when the system gave no pipe (nothing is installed then).
  bool ok() const { return read_.ok(); }
  // Blocks until a stop signal arrives or notify() is called.
  void wait() const;
  // Wakes wait() from this process, for an end that came another way.
  void notify() const;

 private:
  UniqueFd read_;
  UniqueFd write_;
};

}  // namespace vornix
