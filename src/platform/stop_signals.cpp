/*
 * Uses the self-pipe pattern: the constructor makes a close-on-exec pipe, publishes its write end
 * in a global for the handler, and installs that handler for SIGINT and SIGTERM. The handler and
 * notify() each write one byte; wait() blocks reading one byte from the read end.
 */
#include "platform/stop_signals.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/broken_pipe.hpp"
#include "platform/cloexec_pipe.hpp"

namespace vornix {
namespace {

// Where the signal handler writes; a handler can reach nothing else.
volatile sig_atomic_t g_stop_write = -1;

void on_stop_signal(int) {
  const char c = 1;
  const int fd = g_stop_write;
  if (fd >= 0) (void)!::write(fd, &c, 1);
}

}  // namespace

StopSignals::StopSignals() {
  int fds[2];
  if (!cloexec_pipe(fds)) return;
  read_ = UniqueFd(fds[0]);
  write_ = UniqueFd(fds[1]);
  g_stop_write = write_.get();
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  ignore_broken_pipe();
}

// The handler stops writing before write_ closes, so a signal arriving later cannot write into a
// reused descriptor number.
StopSignals::~StopSignals() { g_stop_write = -1; }

void StopSignals::wait() const {
  char c = 0;
  // Only an interrupted read is retried; one byte from either writer ends the wait.
  while (::read(read_.get(), &c, 1) < 0 && errno == EINTR) {
  }
}

void StopSignals::notify() const {
  const char c = 0;
  (void)!::write(write_.get(), &c, 1);
}

}  // namespace vornix
