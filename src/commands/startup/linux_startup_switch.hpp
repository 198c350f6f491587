#pragma once
// Switching Linux startup items. An autostart entry is switched in the user's folder only: off
// writes "Hidden=true" into the user's entry, or into a user copy of a system entry; on takes
// that out again, and a copy that then says what the system entry says is removed. A system
// entry is never written. A user unit is switched by the session's systemd user manager.
#include <filesystem>
#include <string>

#include "base/result.hpp"
#include "commands/startup/linux_startup_places.hpp"
#include "commands/startup/startup_item.hpp"

namespace vornix {

// The start of the answer when no systemd user manager runs (a container, a session without
// systemd): units can be listed from their files but not switched.
inline constexpr std::string_view kNoUserManager = "No systemd user manager is running";

Result<StartupItem> set_autostart_enabled(const LinuxStartupPlaces& places, const std::filesystem::path& home,
                                          const std::string& name, bool enabled);
Result<StartupItem> set_unit_enabled(const LinuxStartupPlaces& places, const std::string& name, bool enabled);

// "autostart:<file>" or "unit:<name>"; any other id is unknown.
Result<StartupItem> set_linux_startup_enabled(const LinuxStartupPlaces& places, const std::filesystem::path& home,
                                              const std::string& id, bool enabled);

}  // namespace vornix
