#pragma once
// The two platform profiles compiled into every build. A profile chooses the places and tools a
// feature looks at (and the safety tables that judge them), never the running system's own
// facilities: the Trash, windows and system figures stay those of the system that runs.
#include <optional>
#include <string_view>

namespace vornix {

enum class Platform { Macos, Linux };

// The profile of the system this program was built for.
Platform build_platform();

// "macos" or "linux"; nothing for any other text.
std::optional<Platform> parse_platform(std::string_view name);
std::string_view platform_name(Platform platform);

}  // namespace vornix
