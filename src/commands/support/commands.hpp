/*
 * The support page's command handlers. Each takes the command arguments and the app handle, and
 * returns a JSON answer or an error.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> get_diagnostics_command(const Args& args, const AppHandle& app);
Result<Json> open_external_command(const Args& args, const AppHandle& app);
Result<Json> has_full_disk_access_command(const Args& args, const AppHandle& app);
Result<Json> open_fda_settings_command(const Args& args, const AppHandle& app);
Result<Json> open_settings_pane_command(const Args& args, const AppHandle& app);

}  // namespace vornix
