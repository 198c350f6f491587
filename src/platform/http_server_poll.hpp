#pragma once
// How the bridge's HTTP server (libmicrohttpd, run from the bridge's own loop) is watched: the
// server mode that gives one descriptor for all its sockets where the system has one, and that
// descriptor.
struct MHD_Daemon;

namespace vornix {

// The mode flag to start the server with (beside the bridge's own flags).
unsigned http_server_poll_flag();
// Readable when the server has network work; -1 where the system offers no such descriptor (the
// loop then wakes at the server's own timeouts and its ticks).
int http_server_wait_fd(MHD_Daemon* daemon);

}  // namespace vornix
