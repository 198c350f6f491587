#include "shell/startup.hpp"

#include "commands/breakdown/commands.hpp"

namespace vornix {

void start_background_work(const AppHandle& app) { refresh_in_background(app); }

}  // namespace vornix
