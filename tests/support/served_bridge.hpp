#pragma once
// A real bridge over a command harness of its own, serving from a thread of the test on an
// ephemeral loopback port, and the headers the page sends it.
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "shell/bridge.hpp"
#include "support/command_harness.hpp"

namespace vornix::testing {

// Stopped and joined on destruction. Not copyable or movable: the bridge's handle points into it.
struct ServedBridge {
  CommandHarness cmd;
  std::unique_ptr<Bridge> bridge;
  std::thread server;
  int port = 0;

  ServedBridge() = default;
  ~ServedBridge();
  ServedBridge(const ServedBridge&) = delete;
  ServedBridge& operator=(const ServedBridge&) = delete;
};

// Binds a bridge over `s.cmd` with these limits and serves it.
void serve_bridge(ServedBridge& s, BridgeLimits limits = {});
// Returns once the bridge answers a request (or after two seconds of trying).
void wait_until_answering(const ServedBridge& s);

// "127.0.0.1:<port>", as the page's requests name the bridge.
std::string bridge_host(const ServedBridge& s);
// The page's own headers: its token and the bridge's address.
httplib::Headers page_headers(const ServedBridge& s);

}  // namespace vornix::testing
