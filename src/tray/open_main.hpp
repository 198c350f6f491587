#pragma once
#include <optional>
#include <string>

#include "command/command.hpp"

namespace vornix {

// Shows the main window and, when a view id is given, asks its page to show that view with
// "tray-navigate". Cannot fail.
void open_main(const AppHandle& app, const std::optional<std::string>& view);

Result<Json> open_main_command(const Args& args, const AppHandle& app);

}  // namespace vornix
