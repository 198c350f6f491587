#pragma once
// One running application per user: the first launch listens on a socket in the application-data
// folder; a later launch hands it a reopen request and ends.
#include <filesystem>

#include "base/result.hpp"

namespace vornix {

struct InstanceClaim {
  bool primary = false;  // false: a running instance took the reopen request
  int listen_fd = -1;    // primary only: non-blocking, to watch for reopen requests
};

// The socket's place: "instance.sock" in the application-data folder.
Result<std::filesystem::path> instance_socket_path();

Result<InstanceClaim> claim_instance(const std::filesystem::path& socket_path);

// Takes one waiting connection from the listening socket. True when it was a reopen request
// from a process of the same user; anything else is answered by closing the connection.
bool accept_reopen_request(int listen_fd);

// Stops listening and removes the socket, so that a new launch becomes the primary one.
void release_instance(InstanceClaim& claim, const std::filesystem::path& socket_path);

}  // namespace vornix
