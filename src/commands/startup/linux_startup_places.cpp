/*
 * Builds the startup folders: the user's under `home` and the system's under `system_root`.
 */
#include "commands/startup/linux_startup_places.hpp"

namespace vornix {

LinuxStartupPlaces linux_startup_places(const std::filesystem::path& home, const std::filesystem::path& system_root) {
  LinuxStartupPlaces p;
  p.autostart_user = home / ".config" / "autostart";
  p.autostart_system = system_root / "etc" / "xdg" / "autostart";
  p.units_user = home / ".config" / "systemd" / "user";
  // Order is search order for unit_file_of: /etc first, then /usr/local/lib, /usr/lib and
  // /usr/share.
  p.unit_vendor_dirs = {system_root / "etc" / "systemd" / "user", system_root / "usr" / "local" / "lib" / "systemd" / "user",
                        system_root / "usr" / "lib" / "systemd" / "user", system_root / "usr" / "share" / "systemd" / "user"};
  return p;
}

}  // namespace vornix
