/*
 * Handlers for the support page's commands. Each one calls a support function and returns its
 * answer as JSON. An action that can only succeed or fail answers null on success and passes its
 * error through otherwise. The app handle's platform profile chooses between the macOS and Linux
 * settings openers.
 */
#include "commands/support/commands.hpp"

#include "base/try.hpp"
#include "commands/support/diagnostics.hpp"
#include "commands/support/full_disk_access.hpp"
#include "commands/support/linux_settings_panels.hpp"
#include "commands/support/settings_links.hpp"

namespace vornix {
namespace {

// TRY returns early with the status's error. Only a successful status reaches the null answer.
Result<Json> null_or_error(const Status& s) {
  TRY(s);
  return Json(nullptr);
}

}  // namespace

Result<Json> get_diagnostics_command(const Args&, const AppHandle& app) {
  return to_json(get_diagnostics(app.platform));
}

Result<Json> open_external_command(const Args& args, const AppHandle&) {
  return null_or_error(open_external(args.str("url")));
}

Result<Json> has_full_disk_access_command(const Args&, const AppHandle&) { return Json(full_disk_access_granted()); }

// The profile chooses the settings program: System Settings links on macOS, GNOME Settings
// panels on Linux.
Result<Json> open_fda_settings_command(const Args&, const AppHandle& app) {
  // On Linux, "fda" goes to the GNOME Settings panel mapped for it.
  return null_or_error(app.platform == Platform::Linux ? open_linux_settings_pane("fda") : open_fda_settings());
}

Result<Json> open_settings_pane_command(const Args& args, const AppHandle& app) {
  const std::string pane = args.str("pane");
  return null_or_error(app.platform == Platform::Linux ? open_linux_settings_pane(pane) : open_settings_pane(pane));
}

}  // namespace vornix
