/*
 * Starts a Bridge over the harness's app on a port the system chooses and serves it from a thread.
 * The destructor stops the bridge and then joins that thread.
 */
#include "support/served_bridge.hpp"

#include <chrono>

namespace vornix::testing {

ServedBridge::~ServedBridge() {
  if (!bridge) return;
  bridge->stop();
  if (server.joinable()) server.join();
}

void serve_bridge(ServedBridge& s, BridgeLimits limits) {
  s.bridge = std::make_unique<Bridge>(s.cmd.app, limits);
  // Binding port 0 lets the system pick a free port, and bind returns the port it got.
  s.port = s.bridge->bind(0).value();
  s.server = std::thread([&s] { s.bridge->serve(); });
}

void wait_until_answering(const ServedBridge& s) {
  // 200 tries, 10 ms apart, give about two seconds; after that the function returns without
  // reporting anything.
  for (int i = 0; i < 200; ++i) {
    httplib::Client c("127.0.0.1", s.port);
    if (c.Get("/")) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string bridge_host(const ServedBridge& s) { return "127.0.0.1:" + std::to_string(s.port); }

httplib::Headers page_headers(const ServedBridge& s) {
  return {{"X-Vornix-Token", s.bridge->token()}, {"Host", bridge_host(s)}};
}

}  // namespace vornix::testing
