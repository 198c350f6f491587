/*
 * Declares the listing and resetting commands for app permissions.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> list_app_permissions_command(const Args& args, const AppHandle& app);
Result<Json> reset_permission_command(const Args& args, const AppHandle& app);

}  // namespace vornix
