#pragma once
// The loopback bridge: the page reaches commands with POST /ipc/<command> and hears events on
// GET /events (server-sent events). It binds 127.0.0.1 only and answers only requests that
// name the loopback address in Host; commands and events also need this run's token.
//
// Every client is hostile until its token is checked: a request's head is bounded in bytes and
// lines, each request must arrive within a deadline, connections that have not finished their
// request are capped (the oldest is cut), and so are event listeners. Connections cost no
// thread: one loop serves them all, and commands run on the runtime, so slow or idle clients
// never hold up the page.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "base/result.hpp"
#include "command/command.hpp"

namespace vornix {

struct BridgeLimits {
  // From the connection's start (or the end of its previous request) to the whole request,
  // head and body, having arrived.
  std::chrono::milliseconds request_deadline{10000};
  // A connection that neither sends nor takes bytes for this long while a response is on its
  // way is closed.
  std::chrono::seconds stall_timeout{30};
  unsigned max_connections = 1024;
  // Connections still sending their request; past this, the one that started first is cut.
  unsigned max_pending = 256;
  unsigned max_listeners = 128;
  unsigned max_header_lines = 100;
  // Per connection; bounds the request head (longer heads are answered 431) and the buffers.
  std::size_t connection_memory = 32 * 1024;
  std::chrono::milliseconds ping_interval{10000};
  std::chrono::milliseconds tick{100};
};


class Bridge {
 public:
  static constexpr std::size_t kMaxBody = 1 << 20;  // 1 MiB; paths lists stay far below

  explicit Bridge(AppHandle app, BridgeLimits limits = {});
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port) and returns the bound port.
  Result<int> bind(int port);
  // Serves until stop(); call after bind().
  void serve();
  // Any thread; serve() returns soon after.
  void stop();

  int port() const;
  const std::string& token() const;
  // The address of the page for a window label ("main", "tray"), with the token.
  std::string page_url(const std::string& window_label = "main") const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// 256 random bits as 64 hexadecimal digits, from the system's random source.
std::string new_token();

}  // namespace vornix
