#pragma once
// `vornix --serve` started as a child of the test, with the address it printed first, asked
// through that address as the page asks, and stopped as the desktop stops it.
#include <httplib.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace vornix::testing {

struct ServedProcess {
  pid_t pid = -1;
  std::string line;  // the first line it printed
  int port = 0;      // 0: no address in that line
  std::string token;
};

ServedProcess start_served();

// Posts the command `name` without arguments, with the printed token, waiting up to `wait` for
// the answer.
httplib::Result post_command(const ServedProcess& s, const std::string& name, std::chrono::seconds wait);

// Sends SIGTERM and waits up to `limit` for the process to end: its wait status, or nothing when
// it was still running (it is killed and reaped then, so no test leaves it behind).
std::optional<int> terminate_served(const ServedProcess& s, std::chrono::seconds limit);

}  // namespace vornix::testing
