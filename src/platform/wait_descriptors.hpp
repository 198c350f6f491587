#pragma once
// Waiting on several descriptors at once: each asks for its events (POLLIN, or
// peer_hangup_events()) and the answer comes back in its revents.
#include <poll.h>

#include <vector>

namespace vornix {

// Waits until one of `fds` has an event, or `timeout_ms` passes (0: a look only). The number of
// descriptors with an event; 0 on timeout, -1 on an error or a signal (errno set).
int wait_descriptors(std::vector<pollfd>& fds, int timeout_ms);

}  // namespace vornix
