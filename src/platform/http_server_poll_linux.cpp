/*
 * Starts libmicrohttpd in epoll mode and hands out its epoll descriptor, or -1 when the daemon
 * reports none.
 */
#include "platform/http_server_poll.hpp"

#include <microhttpd.h>

namespace vornix {

unsigned http_server_poll_flag() { return MHD_USE_EPOLL; }

int http_server_wait_fd(MHD_Daemon* daemon) {
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD);
  return info != nullptr ? info->epoll_fd : -1;
}

}  // namespace vornix
