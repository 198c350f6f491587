#pragma once
// Polling a connected socket for its peer hanging up, without waking on data the peer sends.

namespace vornix {

// The events to ask poll() for.
short peer_hangup_events();
// Whether poll()'s answer for that socket says the peer is gone (or the socket is broken).
bool peer_hung_up(short revents);

}  // namespace vornix
