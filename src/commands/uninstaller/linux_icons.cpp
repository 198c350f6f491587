/*
 * Turns a desktop entry's Icon= key into a PNG data URL. linux_icon_file reads the entry and takes
 * an absolute Icon value as the file; any other value is looked up by name in the icon bases,
 * pixmaps and the user's GTK theme, and the result is resolved through its links. linux_app_icon
 * converts that file to a kIconEdge PNG in the temporary folder, reads it back with a bound and
 * encodes it, while linux_app_icon_for_id first finds the desktop file for an id.
 */
#include "commands/uninstaller/linux_icons.hpp"

#include "base/path_text.hpp"
#include "commands/uninstaller/data_url.hpp"
#include "commands/uninstaller/icon_theme.hpp"
#include "commands/uninstaller/icons.hpp"
#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/icon_convert.hpp"
#include "platform/temp_dir.hpp"

namespace vornix {
namespace fs = std::filesystem;

std::optional<fs::path> linux_icon_file(const ApplicationDirs& dirs, const std::string& app_path) {
  const fs::path path(app_path);
  // Only a desktop entry carries Icon=, so an AppImage or any other path yields nothing before
  // anything is read.
  if (path.extension() != ".desktop") return std::nullopt;
  const auto entry = read_desktop_entry(path);
  if (!entry) return std::nullopt;
  const std::string* icon = entry->get("Icon");
  if (icon == nullptr || icon->empty()) return std::nullopt;
  std::optional<fs::path> file;
  if ((*icon)[0] == '/') {
    file = fs::path(*icon);
  } else {
    IconLookup lookup{dirs.icon_bases, dirs.pixmaps, user_icon_theme(dirs.gtk_settings)};
    file = find_theme_icon(lookup, *icon, kIconEdge);
  }
  if (!file) return std::nullopt;
  // Themes are links all the way down; the file is judged and read where it really is.
  std::error_code ec;
  fs::path real = fs::canonical(*file, ec);
  if (ec) return std::nullopt;
  return real;
}

std::optional<std::string> linux_app_icon(const ApplicationDirs& dirs, const std::string& app_path) {
  const auto icon = linux_icon_file(dirs, app_path);
  if (!icon) return std::nullopt;
  // The output name is derived from the application path, so each application gets its own file in
  // the temporary folder.
  const fs::path out = system_temp_dir() / icon_file_name(app_path);
  if (!convert_icon_to_png(*icon, out, kIconEdge)) return std::nullopt;
  const auto png = read_bounded(out);
  // A PNG that reads back empty counts as a failed conversion and is not encoded.
  if (!png || png->empty()) return std::nullopt;
  return png_data_url(*png);
}

std::optional<std::string> linux_app_icon_for_id(const ApplicationDirs& dirs, std::string_view id) {
  const auto file = find_desktop_file(dirs, id);
  if (!file) return std::nullopt;
  return linux_app_icon(dirs, path_text(*file));
}

}  // namespace vornix
