#pragma once
// The windows' own pages send their commands over the web view's message channel rather than
// the loopback socket: one message to this process and its answer, without a connection, an
// HTTP request or the web engine's network process in between. A message is the JSON text
//   {"token": "…", "command": "…", "args": {…}}
// and its answer the JSON text {"ok": true, "value": …} or {"ok": false, "error": …}, where the
// error is the back end's error value as it came (a string).
#include <functional>
#include <string>
#include <string_view>

#include "command/command.hpp"

namespace vornix {

// Answers one message from a page that holds `token`. `reply` is called exactly once, on any
// thread, possibly before this returns. A message without the token, too large, malformed or
// naming no command is answered with an error and runs nothing.
void answer_page_message(const AppHandle& app, std::string_view token, std::string_view message,
                         std::function<void(std::string)> reply);

}  // namespace vornix
