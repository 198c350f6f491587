#include "commands/support/linux_settings_panels.hpp"

#include <utility>

#include "platform/system_settings.hpp"

namespace vornix {

std::optional<std::string> gnome_settings_panel(const std::string& pane) {
  // Per-app permissions live in the Applications panel; the portal's devices have their own.
  static const std::pair<const char*, const char*> panels[] = {
      {"fda", "applications"},        {"files", "applications"},    {"accessibility", "universal-access"},
      {"screen", "applications"},     {"input", "applications"},    {"automation", "applications"},
      {"camera", "camera"},           {"microphone", "microphone"}, {"speakers", "sound"},
      {"location", "location"},       {"notifications", "notifications"}, {"background", "applications"},
      {"devices", "applications"},    {"sound", "applications"},    {"display", "applications"},
      {"bus", "applications"},        {"keys", "applications"},     {"privacy", "usage"},
      {"appearance", "background"},
  };
  for (const auto& [id, panel] : panels)
    if (pane == id) return std::string(panel);
  return std::nullopt;
}

Status open_linux_settings_pane(const std::string& pane) {
  const auto panel = gnome_settings_panel(pane);
  if (!panel) return Err{"Refused: unknown settings pane: " + pane};
  const auto failed = open_settings_panel(*panel);
  if (!failed) return ok_status();
  // ENOENT: the program is simply not there, which is what the user needs to hear.
  if (failed->find("os error 2)") != std::string::npos) return Err{kNoSettingsProgram};
  return Err{"Could not open Settings: " + *failed};
}

}  // namespace vornix
