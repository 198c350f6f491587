/*
 * Builds the fixed Linux search layout from a home folder and a system root, and finds entry files
 * in it. linux_application_dirs fills ApplicationDirs with paths only and touches no disk.
 * find_desktop_file then walks its entry_folders in the order set here, so that order decides
 * which of two entries with the same id wins. desktop_file_id turns a relative entry path into the
 * id form that find_desktop_file takes apart again.
 */
#include "platform/application_dirs.hpp"

namespace vornix {
namespace fs = std::filesystem;

ApplicationDirs linux_application_dirs(const fs::path& home, const fs::path& system_root) {
  ApplicationDirs d;
  const fs::path user_data = home / ".local" / "share";
  const fs::path user_flatpak = user_data / "flatpak" / "exports" / "share";
  const fs::path system_flatpak = system_root / "var" / "lib" / "flatpak" / "exports" / "share";
  // This is the precedence order: the two user folders come first, then the system folders marked
  // true, so a user's copy of an id is found before the system's.
  d.entry_folders = {
      {user_data / "applications", EntrySource::user_data, false},
      {user_flatpak / "applications", EntrySource::flatpak_user, false},
      {system_root / "usr" / "local" / "share" / "applications", EntrySource::local_data, true},
      {system_root / "usr" / "share" / "applications", EntrySource::system_data, true},
      {system_flatpak / "applications", EntrySource::flatpak_system, true},
      {system_root / "var" / "lib" / "snapd" / "desktop" / "applications", EntrySource::snap, true},
  };
  d.appimages = home / "Applications";
  d.dpkg = system_root / "var" / "lib" / "dpkg";
  d.snaps = system_root / "snap";
  d.snap_files = system_root / "var" / "lib" / "snapd" / "snaps";
  d.system_root = system_root;
  d.icon_bases = {home / ".local" / "share" / "icons",
                  home / ".icons",
                  user_flatpak / "icons",
                  system_root / "usr" / "local" / "share" / "icons",
                  system_root / "usr" / "share" / "icons",
                  system_flatpak / "icons",
                  system_root / "var" / "lib" / "snapd" / "desktop" / "icons"};
  d.pixmaps = system_root / "usr" / "share" / "pixmaps";
  d.gtk_settings = home / ".config" / "gtk-3.0" / "settings.ini";
  return d;
}

std::string desktop_file_id(const fs::path& relative) {
  std::string id;
  for (const auto& part : relative) {
    if (!id.empty()) id += '-';
    id += part.string();
  }
  return id;
}

std::optional<fs::path> find_desktop_file(const ApplicationDirs& dirs, std::string_view id) {
  std::string file(id);
  // An id with a slash, or one that is "." or "..", could name a place outside the entry folders,
  // so it finds nothing.
  if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") return std::nullopt;
  if (file.size() < 8 || file.compare(file.size() - 8, 8, ".desktop") != 0) file += ".desktop";
  for (const EntryFolder& folder : dirs.entry_folders) {
    std::error_code ec;
    const fs::path direct = folder.dir / file;
    if (fs::is_regular_file(direct, ec)) return direct;
    // "kde4-okular.desktop" may live as kde4/okular.desktop: each "-" may be a folder border.
    for (std::size_t dash = file.find('-'); dash != std::string::npos; dash = file.find('-', dash + 1)) {
      // Each try splits at one dash only: "a-b-c.desktop" tries a/b-c.desktop, then a-b/c.desktop,
      // and never a/b/c.desktop.
      const fs::path nested = folder.dir / file.substr(0, dash) / file.substr(dash + 1);
      if (fs::is_regular_file(nested, ec)) return nested;
    }
  }
  return std::nullopt;
}

}  // namespace vornix
