#pragma once
// The window shell's own plug-in calls ("plugin:app|version", "plugin:autostart|enable", ...):
// entries of the command registry, reached through the same dispatcher as the program's commands.
// Their arguments are read loosely, as the shell always read them (an absent or mistyped text is
// empty, a mistyped exit code 0).
#include <string>
#include <vector>

#include "command/dispatch.hpp"

namespace vornix {

// The shell's plug-ins in the order the application registers them.
const std::vector<std::string>& plugin_order();

// The opener's rule: https:// pages and mailto: links, nothing else.
bool opener_url_allowed(const std::string& url);

// Every plug-in call, one entry each.
const std::vector<CommandSpec>& plugin_table();

}  // namespace vornix
