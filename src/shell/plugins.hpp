#pragma once
// The window shell's own plug-in calls ("plugin:app|version", "plugin:autostart|enable", ...),
// reached through the same bridge as the program's commands.
#include <optional>
#include <string_view>

#include "lib/dispatch.hpp"

namespace vornix {

// nullopt when the plug-in call is unknown.
std::optional<Outcome> call_plugin(const AppHandle& app, std::string_view name, const Json& args);

}  // namespace vornix
