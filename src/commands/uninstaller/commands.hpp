/*
 * Declares the Applications command handlers: listing, two icon lookups, residue search, uninstall
 * preview and uninstall. Each takes the command's arguments and the app handle and returns Json or
 * an error.
 */
#pragma once
// The Applications commands: inventory, icons, leftovers and uninstall.
#include "command/command.hpp"

namespace vornix {

Result<Json> list_applications_command(const Args& args, const AppHandle& app);
Result<Json> get_app_icon_command(const Args& args, const AppHandle& app);
Result<Json> get_app_icon_for_client_command(const Args& args, const AppHandle& app);
Result<Json> find_residues_command(const Args& args, const AppHandle& app);
Result<Json> preview_uninstall_command(const Args& args, const AppHandle& app);
Result<Json> uninstall_app_command(const Args& args, const AppHandle& app);

}  // namespace vornix
