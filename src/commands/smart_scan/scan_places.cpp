/*
 * Builds the table of where each smart-scan category looks, once per platform profile. macOS uses
 * fixed folders under Library. Linux adds cache, Flatpak and Snap locations, and reads system
 * folders below system_root. scan_places gives every platform other than macOS the Linux table.
 * is_rotated_log_name decides which file names old-logs treats as rotated or set-aside logs, using
 * two private helpers.
 */
#include "commands/smart_scan/scan_places.hpp"

#include <string_view>

#include "platform/user_dirs.hpp"

namespace vornix {
namespace fs = std::filesystem;

ScanPlaces scan_places_macos(const fs::path& home) {
  ScanPlaces p;
  p.platform = Platform::Macos;
  p.cache_folders = {"Library/Caches"};
  // These children of Library/Caches are reported by browser-caches or dev-files instead, so
  // skipping them keeps their bytes from being counted twice.
  p.cache_skip = {"Google", "Firefox", "Homebrew", "BraveSoftware", "com.apple.Safari", "com.google.Chrome",
                  "company.thebrowser.Browser"};
  // Each browser cache is reported under its own folder text, e.g. "Google/Chrome" for
  // Library/Caches/Google/Chrome.
  for (const char* name : {"com.apple.Safari", "Google/Chrome", "com.google.Chrome", "Firefox",
                           "company.thebrowser.Browser", "BraveSoftware"})
    p.browser_caches.push_back({std::string("Library/Caches/") + name, name});
  p.dev_roots = {"Library/Developer/Xcode/DerivedData", ".npm/_cacache", "Library/Caches/Homebrew",
                 "Library/Developer/Xcode/iOS DeviceSupport", "Library/Developer/Xcode/watchOS DeviceSupport",
                 "Library/Developer/Xcode/tvOS DeviceSupport", "Library/Developer/CoreSimulator/Caches"};
  // run_scan checks this flag before scanning xcode-large and ios-backups.
  p.apple_devices = true;
  p.leftovers.bundles = true;
  p.leftovers.stem_folders = {"Library/Preferences", "Library/Saved Application State", "Library/Containers"};
  p.log_folders = {"Library/Logs"};
  // Fixed on macOS; the Linux profile resolves it from the user's directory settings instead.
  p.downloads = home / "Downloads";
  p.installer_extensions = {".dmg", ".pkg", ".iso", ".img"};
  return p;
}

ScanPlaces scan_places_linux(const fs::path& home, const fs::path& system_root) {
  ScanPlaces p;
  p.platform = Platform::Linux;
  p.cache_folders = {".cache"};
  p.cache_skip = {// browser-caches
                  "google-chrome", "chromium", "mozilla", "BraveSoftware", "microsoft-edge", "vivaldi",
                  // dev-files
                  "pip", "go-build", "yarn", "pnpm", "ccache",
                  // needed by the Bluetooth file transfer service; the search index (a maintenance
                  // task rebuilds it); thumbnails (Privacy clears them)
                  "obexd", "tracker3", "localsearch", "thumbnails"};
  // A cache is never a link; one placed there would point the clean somewhere else.
  p.cache_links = false;
  // The "*" in a row matches one name, and that name labels the item, e.g.
  // ".var/app/org.foo.App/cache" is named "org.foo.App".
  p.app_cache_rows = {".var/app/*/cache", "snap/*/common/.cache"};
  p.browser_caches = {
      {".cache/google-chrome", "Google Chrome"},
      {".cache/chromium", "Chromium"},
      {".cache/mozilla/firefox", "Firefox"},
      {".cache/BraveSoftware/Brave-Browser", "Brave"},
      {".cache/microsoft-edge", "Microsoft Edge"},
      {".cache/vivaldi", "Vivaldi"},
      {".var/app/com.google.Chrome/cache", "Google Chrome (Flatpak)"},
      {".var/app/org.chromium.Chromium/cache", "Chromium (Flatpak)"},
      {".var/app/org.mozilla.firefox/cache", "Firefox (Flatpak)"},
      {".var/app/com.brave.Browser/cache", "Brave (Flatpak)"},
      {".var/app/com.microsoft.Edge/cache", "Microsoft Edge (Flatpak)"},
      {".var/app/com.vivaldi.Vivaldi/cache", "Vivaldi (Flatpak)"},
      {"snap/firefox/common/.cache", "Firefox (Snap)"},
      {"snap/chromium/common/.cache", "Chromium (Snap)"},
  };
  // Both ".cache/ccache" and ".ccache" are listed, so either ccache location is found.
  p.dev_roots = {".npm/_cacache",       ".cache/pip",           ".cache/go-build",   ".cache/yarn",
                 ".cache/pnpm",         ".local/share/pnpm/store", ".cargo/registry/cache", ".cargo/registry/src",
                 ".cargo/git/db",       ".cargo/git/checkouts", ".gradle/caches",    ".gradle/wrapper/dists",
                 ".m2/repository",      ".cache/ccache",        ".ccache"};
  // System folders are joined to system_root and personal ones to home, so another root can stand
  // in for "/".
  p.leftovers.desktop_entry_folders = {system_root / "usr/share/applications",
                                       system_root / "usr/local/share/applications",
                                       system_root / "var/lib/flatpak/exports/share/applications",
                                       system_root / "var/lib/snapd/desktop/applications",
                                       home / ".local/share/applications",
                                       home / ".local/share/flatpak/exports/share/applications"};
  p.leftovers.flatpak_app_folders = {home / ".local/share/flatpak/app", system_root / "var/lib/flatpak/app"};
  p.leftovers.snap_folders = {system_root / "snap"};
  p.leftovers.stem_folders = {".config", ".local/share", ".local/state"};
  p.leftovers.app_home_folders = {".var/app"};
  // Rotated logs are searched in these folders and their subfolders, down to rotated_depth (3)
  // levels.
  p.rotated_log_folders = {".local/state", ".cache", ".local/share/xorg"};
  p.rotated_depth = 3;
  p.log_files = {".xsession-errors.old"};
  // Falls back to a folder inside home when user-dirs.dirs does not name one there.
  p.downloads = user_dir_in_home(read_user_dirs(home), UserDir::Download, home);
  p.installer_extensions = {".deb",        ".rpm",  ".run", ".flatpakref", ".flatpakrepo", ".snap",
                            ".AppImage",   ".iso",  ".img", ".dmg",        ".pkg"};
  p.launched_appimages_installed = true;
  return p;
}

// Any platform value other than Macos gets the Linux table.
ScanPlaces scan_places(Platform platform, const fs::path& home, const fs::path& system_root) {
  return platform == Platform::Macos ? scan_places_macos(home) : scan_places_linux(home, system_root);
}

namespace {

// The size check comes first, so the offset s.size() - suffix.size() cannot wrap below zero.
bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Accepts one to six ASCII digits: "1" and "123456" pass, while "" and "1234567" fail.
bool all_digits(std::string_view s) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool is_rotated_log_name(std::string_view name) {
  // Hidden names, empty names and names longer than 255 characters are never rotated logs.
  if (name.empty() || name.front() == '.' || name.size() > 255) return false;
  // "x.old" passes, but ".old" alone fails the length test (4 is not > 4).
  if (ends_with(name, ".old")) return name.size() > 4;
  // A ".gz" ending is stripped and the rest is judged: "x.log.2.gz" is tested as "x.log.2".
  const bool gz = ends_with(name, ".gz");
  if (gz) name.remove_suffix(3);
  // "x.log" is the live log; only its compressed copy is an old one.
  if (ends_with(name, ".log")) return gz && name.size() > 4;
  // A numeric last segment needs a base ending in ".log" with a stem: "x.log.1" gives base "x.log"
  // (5 > 4), which is true, while "x.1" gives base "x", which is false.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || !all_digits(name.substr(dot + 1))) return false;
  const std::string_view base = name.substr(0, dot);
  return base.size() > 4 && ends_with(base, ".log");
}

}  // namespace vornix
