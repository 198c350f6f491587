/*
 * Hands the descriptor list straight to poll(), its length taken from the vector.
 */
#include "platform/wait_descriptors.hpp"

namespace vornix {

int wait_descriptors(std::vector<pollfd>& fds, int timeout_ms) {
  return ::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeout_ms);
}

}  // namespace vornix
