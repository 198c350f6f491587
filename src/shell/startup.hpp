#pragma once
#include "command/command.hpp"

namespace vornix {

// Work the setup hook starts once the application runs (the background disk-breakdown
// refresh). Nothing here is waited for; failures are dropped.
void start_background_work(const AppHandle& app);

}  // namespace vornix
