#pragma once
// `vornix --serve` started as a child of the test, with the address it printed first.

#include <sys/types.h>
#include <unistd.h>

#include <string>

#include "support/build_paths.hpp"

namespace vornix::testing {

struct ServedProcess {
  pid_t pid = -1;
  std::string line;  // the first line it printed
  int port = 0;      // 0: no address in that line
  std::string token;
};

inline ServedProcess start_served() {
  ServedProcess s;
  int out[2];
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

}  // namespace vornix::testing
