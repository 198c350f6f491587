#pragma once
// Opens a URL or a file with the desktop's own handler. On macOS that is `open`; on Linux it is
// xdg-open (never Debian's /usr/bin/open, which is a different program).
#include <string>

#include "platform/process.hpp"

namespace vornix {

// Runs the desktop opener on `target` and waits for it.
ProcessOutcome desktop_open(const std::string& target);

}  // namespace vornix
