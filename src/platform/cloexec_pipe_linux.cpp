/*
 * Linux pipe2 sets close-on-exec on both ends at once.
 */
#include "platform/cloexec_pipe.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace vornix {

bool cloexec_pipe(int fds[2]) { return ::pipe2(fds, O_CLOEXEC) == 0; }

}  // namespace vornix
