#pragma once
// Where each smart-scan category looks, one table per platform profile: the rules read their
// folders, names and extensions from here, so a profile is data and a test hands in its own.
// Paths are relative to the home folder unless absolute; in a row, "*" stands for any one name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_profile.hpp"

namespace vornix {

// A place reported as one item under a name of its own ("Firefox (Flatpak)").
struct NamedPlace {
  std::string path;
  std::string name;
};

// Where app-leftovers learns what is installed and looks for what is left.
struct LeftoverPlaces {
  // macOS: Spotlight's list of application bundles and these folders' bundles (with
  // ~/Applications), their Info.plist identifiers.
  bool bundles = false;
  // Linux: the ids of the desktop entries in these folders (and one level below), of the
  // installed Flatpaks (the names in the Flatpak folders) and of the snaps.
  std::vector<std::filesystem::path> desktop_entry_folders;
  std::vector<std::filesystem::path> flatpak_app_folders;
  std::vector<std::filesystem::path> snap_folders;
  // Folders whose reverse-DNS-named children are leftovers when nothing installed carries
  // their id (or their vendor's).
  std::vector<std::string> stem_folders;
  // Folders each child of which is an application's own home, a leftover once it is not
  // installed (~/.var/app/<id>).
  std::vector<std::string> app_home_folders;
};

struct ScanPlaces {
  Platform platform = Platform::Macos;
  // system-caches: every child of these folders but the names skipped (reported by another
  // category, or never to be cleaned), and each folder matching an app-cache row, named by
  // the name standing for its "*", unless browser-caches reports it.
  std::vector<std::string> cache_folders;
  std::vector<std::string> cache_skip;
  // Whether a link among those children is an item too (judged by its target when cleaned).
  bool cache_links = true;
  std::vector<std::string> app_cache_rows;
  // browser-caches: each place that exists is one item.
  std::vector<NamedPlace> browser_caches;
  // dev-files: every entry of each root is an item.
  std::vector<std::string> dev_roots;
  // xcode-large and ios-backups: Xcode's simulators and archives, the device backups.
  bool apple_devices = false;
  LeftoverPlaces leftovers;
  // old-logs: every child of the log folders; the rotated logs (files only) in the rotated-log
  // folders and their subfolders down to `rotated_depth`; these files when present.
  std::vector<std::string> log_folders;
  std::vector<std::string> rotated_log_folders;
  int rotated_depth = 0;
  std::vector<std::string> log_files;
  // installers and old-downloads: the downloads folder, the installer endings (any letter
  // case), and whether an AppImage a desktop entry launches counts as installed.
  std::filesystem::path downloads;
  std::vector<std::string> installer_extensions;
  bool launched_appimages_installed = false;
};

ScanPlaces scan_places_macos(const std::filesystem::path& home);
// The Linux places for this home (its Downloads from user-dirs.dirs); the system's own
// folders are read below `system_root` ("/" in the product).
ScanPlaces scan_places_linux(const std::filesystem::path& home, const std::filesystem::path& system_root = "/");
ScanPlaces scan_places(Platform platform, const std::filesystem::path& home,
                       const std::filesystem::path& system_root = "/");

// A rotated or set-aside log's name: "x.log.1", "x.log.2.gz", "x.log.gz", "x.old".
bool is_rotated_log_name(std::string_view name);

}  // namespace vornix
