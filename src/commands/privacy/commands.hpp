/*
 * Declares the command that lists browsers' caches, history and cookies.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> list_browser_data_command(const Args& args, const AppHandle& app);

}  // namespace vornix
