#include "platform/system_settings.hpp"

namespace vornix {

ProcessOutcome open_system_settings(const std::string&) {
  // No desktop here understands these links; xdg-open would only fail or pick a wrong handler.
  ProcessOutcome out;
  out.started = true;
  out.exit_code = 1;
  return out;
}

std::optional<std::string> open_settings_panel(const std::string& panel) {
  return spawn_detached({"gnome-control-center", panel});
}

}  // namespace vornix
