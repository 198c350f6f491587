#pragma once
// The address a server listens on when only this machine may reach it.
#include <netinet/in.h>

#include <cstdint>

namespace vornix {

// 127.0.0.1 at `port` (0: one the system picks).
sockaddr_in loopback_address(std::uint16_t port);

}  // namespace vornix
