#pragma once
// How a failed run of osascript reads to the user, shared by every command that runs a script.
#include <optional>
#include <string>
#include <string_view>

#include "platform/process.hpp"

namespace vornix {

// nullopt when the run succeeded. Otherwise "Couldn't launch osascript: {error}" when it could
// not start, "Action annulée." when the user cancelled the authentication prompt, else the
// tool's standard error trimmed, or `fallback` when that is empty.
std::optional<std::string> osascript_error(const ProcessOutcome& run, std::string_view fallback);

}  // namespace vornix
