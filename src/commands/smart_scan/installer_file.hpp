#pragma once
// Installer files by name, and the desktop entries that launch an AppImage.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

// Whether the name ends with one of the endings, in any letter case.
bool is_installer_file(std::string_view name, const std::vector<std::string>& extensions);

bool is_appimage_name(std::string_view name);

// The Exec= and TryExec= values of the desktop entries in these folders, one per line
// (entries over 64 KiB, links and anything but regular files are left out).
std::string desktop_entry_commands(const std::vector<std::filesystem::path>& folders);

// Whether one of those commands runs the file at `path` (its path as a whole word).
bool launches(const std::string& commands, const std::filesystem::path& path);

}  // namespace vornix
