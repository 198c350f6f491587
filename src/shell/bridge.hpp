#pragma once
// The loopback bridge: the page reaches commands with POST /ipc/<command> and hears events on
// GET /events (server-sent events). It binds 127.0.0.1 only and answers only requests that
// carry this run's token and name the loopback address in Host.
#include <memory>
#include <string>

#include "lib/command.hpp"
#include "lib/result.hpp"

namespace vornix {

class Bridge {
 public:
  static constexpr std::size_t kMaxBody = 1 << 20;  // 1 MiB; paths lists stay far below

  explicit Bridge(AppHandle app);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port) and returns the bound port.
  Result<int> bind(int port);
  // Serves until stop(); call after bind().
  void serve();
  void stop();

  int port() const;
  const std::string& token() const;
  // The address of the page for a window label ("main", "tray"), with the token.
  std::string page_url(const std::string& window_label = "main") const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// 256 random bits as 64 hexadecimal digits, from the system's random source.
std::string new_token();

}  // namespace vornix
