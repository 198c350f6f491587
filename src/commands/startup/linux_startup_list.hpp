#pragma once
// Listing what starts at login on a Linux desktop: the autostart entries as login items and
// the systemd user units as launch agents, read from their files only (no session needed).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/startup/linux_startup_places.hpp"
#include "commands/startup/startup_item.hpp"

namespace vornix {

// "foo.desktop": a bare file name with that ending.
bool valid_autostart_name(std::string_view name);
// "foo.service", "backup.timer", "bar@x.service": a unit name systemd accepts, of a kind that
// can be enabled, never starting with "-" (it is passed to systemctl as an argument).
bool valid_unit_name(std::string_view name);

// One autostart entry, the user's file overriding the system's; nothing when neither exists.
std::optional<StartupItem> build_autostart_item(const LinuxStartupPlaces& places, const std::string& name);
std::vector<StartupItem> collect_autostart_entries(const LinuxStartupPlaces& places);

// One user unit: enabled when linked from a *.wants/ or *.requires/ folder of the user's units;
// nothing when it is neither a file there nor linked.
std::optional<StartupItem> build_unit_item(const LinuxStartupPlaces& places, const std::string& name);
std::vector<StartupItem> collect_user_units(const LinuxStartupPlaces& places);

// Autostart entries, then units, each run sorted by lower-cased name.
std::vector<StartupItem> list_linux_startup_items(const LinuxStartupPlaces& places);

}  // namespace vornix
