#pragma once
// Icons of the Linux profile's applications: the entry's Icon= (an absolute file, else a name
// looked up in the icon themes), drawn as a 64-pixel PNG data URL the way bundle icons are
// (one "kelta-icon-{hash}.png" per application path in the temporary folder).
#include <optional>
#include <string>
#include <string_view>

#include "platform/application_dirs.hpp"

namespace vornix {

// The icon file the entry at `app_path` (a desktop entry) names, resolved; nothing for any
// other path, an entry without Icon=, or a name no theme holds.
std::optional<std::filesystem::path> linux_icon_file(const ApplicationDirs& dirs, const std::string& app_path);

// A data URL, or nothing.
std::optional<std::string> linux_app_icon(const ApplicationDirs& dirs, const std::string& app_path);
// The same for an application id ("org.gnome.Maps", "vim", "vim.desktop"), found as
// path_for_bundle_id finds it.
std::optional<std::string> linux_app_icon_for_id(const ApplicationDirs& dirs, std::string_view id);

}  // namespace vornix
