#pragma once
// The inventory of installed applications. macOS profile: the direct entries of /Applications,
// /Applications/Utilities and ~/Applications, each sized, with its game footprint when it is a
// Steam launcher. Linux profile: the desktop entries and AppImages (linux_inventory.hpp), in the
// same record with a few keys of their own. Rebuilt on every call.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace vornix {

// How an application came onto a Linux desktop, which decides how it can be removed.
inline constexpr const char* kAppDeb = "deb";                       // a Debian package's entry
inline constexpr const char* kAppFlatpakUser = "flatpak-user";      // the user's Flatpak installation
inline constexpr const char* kAppFlatpakSystem = "flatpak-system";  // the system Flatpak installation
inline constexpr const char* kAppSnap = "snap";                     // exported by snapd
inline constexpr const char* kAppImage = "appimage";                // a single file in ~/Applications
inline constexpr const char* kAppUser = "user";                     // an entry the user wrote
inline constexpr const char* kAppLocal = "local";                   // a system entry no package owns

// What a Linux application's own files are named after, for finding them once it is gone:
// folder names there are short and lower-case, so they are compared whole, never as substrings.
// Each key is "" when the entry does not give it.
struct LinuxMatchKeys {
  std::string desktop_stem;  // the entry's file name less ".desktop" ("org.gnome.Maps", "vim")
  std::string flatpak_id;    // X-Flatpak
  std::string exec_name;     // the base name of Exec's program ("chromium", "code")
  std::string wm_class;      // StartupWMClass
  std::string snap_name;     // X-SnapInstanceName, or the part before "_" of a snapd export
};

struct AppEntry {
  std::string name;
  std::string bundle_id;  // "" when none is known
  std::filesystem::path path;  // exact, as found in its folder (not resolved); shown as text, with its URI where that is lossy
  std::uint64_t size_bytes = 0;
  std::uint64_t bundle_bytes = 0;
  std::uint64_t footprint_bytes = 0;  // bundle plus the game's size on disk, saturating
  std::optional<std::string> steam_app_id;
  std::optional<std::string> version;
  bool is_system = false;
  std::string location;  // "system" or "user"

  // The Linux profile's own facts; `kind` stays empty in the macOS profile, whose records keep
  // exactly their ten keys.
  std::string kind;  // one of the kApp* kinds below
  // The name the owner's tool knows it by: the Debian package, the Flatpak id, the snap name.
  std::optional<std::string> package;
  // The desktop entry's path; nothing for an AppImage that no entry launches.
  std::optional<std::string> desktop_file;
  LinuxMatchKeys match_keys;
};

Json to_json(const AppEntry& app);

// True for a ".app" entry name in any ASCII case (exactly three letters after the dot).
bool has_app_extension(const std::filesystem::path& entry);
// Apple's own identifiers, or a bundle whose resolved path lies in the system volume (the data
// volume mounted under /System/Volumes/Data does not count).
bool is_system_app(const std::string& bundle_id, const std::filesystem::path& resolved);

// Appends one entry per application bundle found directly in `folder`, in listing order.
void collect_apps(const std::filesystem::path& folder, const std::string& location,
                  const std::filesystem::path& home, std::vector<AppEntry>& list);
// Footprint descending; equal footprints by lower-cased name, byte by byte; stable.
void sort_apps(std::vector<AppEntry>& apps);
// The three folders in order, sorted. The two system folders are read below `system_root`,
// which is "/" except in browser tests.
std::vector<AppEntry> list_applications_in(const std::filesystem::path& home,
                                           const std::filesystem::path& system_root = "/");

}  // namespace vornix
