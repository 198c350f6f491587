#pragma once
// Where a Linux desktop keeps its applications: the folders of desktop entries (the user's
// before the system's, so the user's entry of a given id is the one that counts), the user's
// AppImages, and the icon themes those entries name their icons in. A fixed list derived from
// HOME; XDG_DATA_DIRS is not read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

// Who put the entries of a folder there.
enum class EntrySource { user_data, flatpak_user, system_data, local_data, flatpak_system, snap };

struct EntryFolder {
  std::filesystem::path dir;
  EntrySource source;
  bool system = false;  // its applications' location is "system" rather than "user"
};

struct ApplicationDirs {
  std::vector<EntryFolder> entry_folders;  // in precedence order
  std::filesystem::path appimages;         // ~/Applications
  std::filesystem::path dpkg;              // /var/lib/dpkg
  std::filesystem::path snaps;             // /snap, where each snap's current revision is mounted
  std::filesystem::path snap_files;        // /var/lib/snapd/snaps, the revisions' own files
  std::filesystem::path system_root;       // "/" in the product
  // Icon-theme base folders in lookup order, then the unthemed fallback folder.
  std::vector<std::filesystem::path> icon_bases;
  std::filesystem::path pixmaps;
  std::filesystem::path gtk_settings;  // ~/.config/gtk-3.0/settings.ini, naming the user's icon theme
};

// The places for this home; the system's folders read below `system_root` ("/" in the product).
ApplicationDirs linux_application_dirs(const std::filesystem::path& home,
                                       const std::filesystem::path& system_root = "/");

// The desktop-file id of an entry at `relative` below its applications folder: the path with
// "/" turned into "-" ("kde4/okular.desktop" → "kde4-okular.desktop").
std::string desktop_file_id(const std::filesystem::path& relative);

// The entry file of the application `id` ("org.gnome.Maps" or "org.gnome.Maps.desktop"): the
// first folder, in precedence order, that holds it, directly or in a subfolder as its id says.
std::optional<std::filesystem::path> find_desktop_file(const ApplicationDirs& dirs, std::string_view id);

}  // namespace vornix
