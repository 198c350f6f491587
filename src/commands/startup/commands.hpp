/*
 * Declares the two startup command handlers, each taking the arguments and the app handle.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> list_startup_items_command(const Args& args, const AppHandle& app);
Result<Json> set_startup_enabled_command(const Args& args, const AppHandle& app);

}  // namespace vornix
