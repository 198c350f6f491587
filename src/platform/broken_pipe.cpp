/*
 * Ignores SIGPIPE process-wide, so broken writes return EPIPE.
 */
#include "platform/broken_pipe.hpp"

#include <signal.h>

namespace vornix {

void ignore_broken_pipe() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace vornix
