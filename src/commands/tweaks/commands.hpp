/*
 * Declares the list and set handlers for tweak commands.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> list_tweaks_command(const Args& args, const AppHandle& app);
Result<Json> set_tweak_command(const Args& args, const AppHandle& app);

}  // namespace vornix
