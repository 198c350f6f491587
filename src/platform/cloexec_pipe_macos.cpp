#include "platform/cloexec_pipe.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace vornix {

// No pipe2 here: the flag follows at once (no other thread of ours starts a program meanwhile at
// the only caller, before the server runs).
bool cloexec_pipe(int fds[2]) {
  if (::pipe(fds) != 0) return false;
  if (::fcntl(fds[0], F_SETFD, FD_CLOEXEC) == 0 && ::fcntl(fds[1], F_SETFD, FD_CLOEXEC) == 0) return true;
  ::close(fds[0]);
  ::close(fds[1]);
  return false;
}

}  // namespace vornix
