#include "platform/peer_hangup.hpp"

#include <poll.h>

namespace vornix {

// No half-close event here: a peer that has gone reads as POLLHUP once the socket is shut down.
short peer_hangup_events() { return POLLHUP; }
bool peer_hung_up(short revents) { return (revents & (POLLHUP | POLLERR | POLLNVAL)) != 0; }

}  // namespace vornix
