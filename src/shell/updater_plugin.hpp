#pragma once
// The updater plug-in's calls: "plugin:updater|check" answers null or the newer version's
// record; "plugin:updater|download_and_install" takes that `version` and a progress channel
// (`onEvent`, a channel id) and reports on it while it downloads, verifies and installs.
// A channel message travels as the event "plugin://channel" with {"id", "message"}.
#include <optional>
#include <string_view>

#include "command/dispatch.hpp"
#include "shell/updater/updater.hpp"

namespace vornix {

inline constexpr const char* kChannelEvent = "plugin://channel";

// nullopt when the name is not one of the updater's calls.
std::optional<Outcome> call_updater_plugin(const AppHandle& app, std::string_view name, const Json& args);
// The same against another update source (tests).
std::optional<Outcome> call_updater_plugin_with(const UpdateSource& source, const AppHandle& app,
                                                std::string_view name, const Json& args);

}  // namespace vornix
