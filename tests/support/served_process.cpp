/*
 * Runs the vornix binary with --serve as a child whose stdout is a pipe and reads its first line
 * for the port and token. Commands are posted with that token. The child is ended with SIGTERM, or
 * with SIGKILL after a time limit. start_served blocks until the child prints a newline or closes
 * its output.
 */
#include "support/served_process.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/build_paths.hpp"

namespace vornix::testing {

ServedProcess start_served() {
  ServedProcess s;
  int out[2];
  // If the pipe cannot be made, the result keeps pid -1 and port 0.
  if (::pipe(out) != 0) return s;
  s.pid = ::fork();
  if (s.pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::execl(vornix_bin(), vornix_bin(), "--serve", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  char ch;
  while (::read(out[0], &ch, 1) == 1 && ch != '\n') s.line += ch;
  ::close(out[0]);
  const auto at = s.line.find("http://127.0.0.1:");
  const auto tok = s.line.find("token=");
  if (at == std::string::npos || tok == std::string::npos) return s;
  s.port = std::stoi(s.line.substr(at + 17));
  s.token = s.line.substr(tok + 6);
  return s;
}

httplib::Result post_command(const ServedProcess& s, const std::string& name, std::chrono::seconds wait) {
  httplib::Client c("127.0.0.1", s.port);
  c.set_read_timeout(wait);
  return c.Post("/ipc/" + name, {{"X-Vornix-Token", s.token}}, "{}", "application/json");
}

std::optional<int> terminate_served(const ServedProcess& s, std::chrono::seconds limit) {
  ::kill(s.pid, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    // Polls every 50 ms without blocking. Once the child is reaped, its raw wait status is
    // returned.
    if (::waitpid(s.pid, &status, WNOHANG) == s.pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(s.pid, SIGKILL);
  ::waitpid(s.pid, nullptr, 0);
  return std::nullopt;
}

}  // namespace vornix::testing
