#include "platform/listen_backlog.hpp"

namespace vornix {

// Asked for generously: the kernel trims the queue to net.core.somaxconn (4096 on current
// kernels).
unsigned listen_backlog() { return 1024; }

}  // namespace vornix
