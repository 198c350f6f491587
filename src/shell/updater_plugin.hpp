#pragma once
// The updater plug-in's calls: "plugin:updater|check" answers null or the newer version's
// record; "plugin:updater|download_and_install" takes that `version` and a progress channel
// (`onEvent`, a channel id) and reports on it while it downloads, verifies and installs.
// A channel message travels as the event "plugin://channel" with {"id", "message"}.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "command/dispatch.hpp"
#include "shell/updater/updater.hpp"

namespace vornix {

inline constexpr const char* kChannelEvent = "plugin://channel";

// The updater's entries of the command registry, against the update source `source` gives.
std::vector<CommandSpec> updater_entries(std::function<UpdateSource()> source);

// The calls by name against another update source (tests); nullopt for another name.
std::optional<Outcome> call_updater_plugin_with(const UpdateSource& source, const AppHandle& app,
                                                std::string_view name, const Json& args);

}  // namespace vornix
