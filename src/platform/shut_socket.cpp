/*
 * Ends both directions with shutdown, leaving the descriptor open; the call's result is ignored.
 */
#include "platform/shut_socket.hpp"

#include <sys/socket.h>

namespace vornix {

void shut_socket(int fd) { ::shutdown(fd, SHUT_RDWR); }

}  // namespace vornix
