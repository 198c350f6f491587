#pragma once
// The Linux profile's inventory: every desktop entry of the application folders that a menu
// would show (the user's entry of an id over the system's), and the AppImages in ~/Applications.
// Version and size come from each application's owner, asked once per listing: the Debian
// package database (its own Installed-Size, not measured blocks), one `flatpak list` call, the
// snap's revision file, the AppImage file itself.
#include <string_view>
#include <vector>

#include "commands/uninstaller/inventory.hpp"
#include "platform/application_dirs.hpp"

namespace vornix {

// Sorted as the macOS inventory is. `locale` ("fr", "fr_FR") picks the entries' Name[locale].
std::vector<AppEntry> list_linux_applications(const ApplicationDirs& dirs, std::string_view locale);

}  // namespace vornix
