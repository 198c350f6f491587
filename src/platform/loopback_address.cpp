/*
 * Builds an IPv4 loopback socket address, with the port and address put in network byte order.
 */
#include "platform/loopback_address.hpp"

#include <arpa/inet.h>

namespace vornix {

sockaddr_in loopback_address(std::uint16_t port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

}  // namespace vornix
