#include "platform/peer_hangup.hpp"

#include <poll.h>

namespace vornix {

// POLLRDHUP reports the peer's half-close, which is how a browser drops an event stream.
short peer_hangup_events() { return POLLRDHUP; }
bool peer_hung_up(short revents) { return (revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0; }

}  // namespace vornix
