#include "platform/http_server_poll.hpp"

#include <microhttpd.h>

namespace vornix {

// No epoll here: the server polls its sockets itself in each turn of the loop.
unsigned http_server_poll_flag() { return MHD_USE_POLL; }

int http_server_wait_fd(MHD_Daemon*) { return -1; }

}  // namespace vornix
