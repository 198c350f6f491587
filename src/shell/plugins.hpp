#pragma once
// The window shell's own plug-in calls ("plugin:app|version", "plugin:autostart|enable", ...),
// reached through the same bridge as the program's commands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/dispatch.hpp"

namespace vornix {

// The shell's plug-ins in the order the application registers them.
const std::vector<std::string>& plugin_order();

// The opener's rule: https:// pages and mailto: links, nothing else.
bool opener_url_allowed(const std::string& url);

// nullopt when the plug-in call is unknown.
std::optional<Outcome> call_plugin(const AppHandle& app, std::string_view name, const Json& args);

}  // namespace vornix
