#pragma once
// Where the Linux profile finds what starts at login: the XDG autostart folders (the user's
// entries override the system's of the same name) and the systemd user units.
#include <filesystem>
#include <vector>

namespace vornix {

struct LinuxStartupPlaces {
  std::filesystem::path autostart_user;    // ~/.config/autostart
  std::filesystem::path autostart_system;  // /etc/xdg/autostart
  std::filesystem::path units_user;        // ~/.config/systemd/user, with its *.wants/ links
  // Where units the user enabled but did not write are found by name, first match wins.
  std::vector<std::filesystem::path> unit_vendor_dirs;
};

// The places for this home; the system's folders read below `system_root` ("/" in the product).
LinuxStartupPlaces linux_startup_places(const std::filesystem::path& home,
                                        const std::filesystem::path& system_root = "/");

}  // namespace vornix
