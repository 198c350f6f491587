#pragma once
// Cutting a connection from our side while its owner (the HTTP server) still holds the socket.

namespace vornix {

// Ends both directions of the connected socket `fd`; the descriptor stays open for its owner,
// which sees the end on its next read or write.
void shut_socket(int fd);

}  // namespace vornix
