#include "platform/listen_backlog.hpp"

#include <sys/socket.h>

namespace vornix {

// The system's own ceiling (kern.ipc.somaxconn trims it further).
unsigned listen_backlog() { return SOMAXCONN; }

}  // namespace vornix
