#pragma once
// The application context: the built-in configuration with the embedded front end, checked
// once at start-up.
#include "base/config.hpp"
#include "base/result.hpp"

namespace vornix {

struct AppContext {
  const AppConfig* config = nullptr;
  std::size_t asset_count = 0;
};

Result<AppContext> build_context();

// Runs build_context on a start-up thread with an 8 MiB stack and waits for it. On failure
// prints a message on standard error and ends the process with status 101.
AppContext build_context_or_exit();

}  // namespace vornix
