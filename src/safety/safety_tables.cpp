#include "safety/safety_tables.hpp"

#include "platform/steam_places.hpp"
#include "platform/user_dirs.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

SafetyTables macos_tables() {
  SafetyTables t;
  t.whitelist_roots = {
      "Library/Caches",
      "Library/Logs",
      ".Trash",
      "Downloads",
      "Library/Application Support",
      "Library/Preferences",
      "Library/Containers",
      "Library/Saved Application State",
      "Library/LaunchAgents",
      "Library/Developer/Xcode/DerivedData",
      ".npm/_cacache",
      "Library/Caches/Homebrew",
      "Library/Developer/Xcode/iOS DeviceSupport",
      "Library/Developer/Xcode/watchOS DeviceSupport",
      "Library/Developer/Xcode/tvOS DeviceSupport",
      "Library/Developer/CoreSimulator/Caches",
      "Library/Developer/CoreSimulator/Devices",
      "Library/Developer/Xcode/Archives",
  };
  t.bundle_suffix = ".app";
  t.bundle_folders = {"/Applications", "/Applications/Utilities", "~/Applications"};
  t.system_locations = {"/System", "/usr", "/bin", "/sbin", "/private/var"};
  // The data volume of a sealed system lives below /System but holds the user's own files.
  t.system_exceptions = {"/System/Volumes/Data"};
  t.protected_home = {"Library/Mail", "Pictures/Photos Library.photoslibrary", "Library/Mobile Documents",
                      "Library/CloudStorage"};
  t.top_level_folders = {"Library", "Documents", "Desktop", "Downloads", "Movies", "Music",
                         "Pictures", "Public", "Applications", ".ssh", ".gnupg", ".aws"};
  return t;
}

// The name of a localised folder relative to home, as a row.
std::string home_row(const fs::path& folder, const fs::path& home) { return folder.lexically_relative(home).native(); }

SafetyTables linux_tables(const fs::path& home) {
  const UserDirs dirs = read_user_dirs(home);
  SafetyTables t;
  t.whitelist_roots = {
      // Caches of the desktop, applications, browsers and build tools (the smart scan).
      ".cache",
      // The desktop Trash, its items folder itself never trashed.
      ".local/share/Trash",
      ".local/share/Trash/files",
      // The user's Downloads (installers and old downloads).
      home_row(user_dir_in_home(dirs, UserDir::Download, home), home),
      // Developer caches outside ~/.cache.
      ".npm/_cacache",
      ".cargo/registry/cache",
      ".cargo/registry/src",
      ".cargo/git/db",
      ".cargo/git/checkouts",
      ".gradle/caches",
      ".gradle/wrapper/dists",
      ".m2/repository",
      ".local/share/pnpm/store",
      ".ccache",
      // Settings, data and state of applications (leftovers, browser profiles, recent files).
      ".config",
      ".local/share",
      ".local/state",
      // Flatpak applications' own homes (their caches, leftovers and browser profiles).
      ".var/app",
      // Firefox's and Chromium's profiles outside ~/.config.
      ".mozilla/firefox",
      "snap/firefox/common/.mozilla/firefox",
      "snap/chromium/common/chromium",
  };
  // Steam's game libraries, wherever they lie (a second disk included): the games' folders and
  // manifests inside each one's "steamapps", never the folder itself.
  for (const fs::path& apps : linux_steam_libraries(home)) t.whitelist_roots.push_back(apps.native());
  t.whole_items = {
      // A Snap's cache folder, one item per snap.
      "snap/*/common/.cache",
      // The previous session's log of the X session.
      ".xsession-errors.old",
  };
  // A snap's own home, left over once the snap is removed.
  t.exact_items = {"snap/*"};
  t.bundle_suffix = ".AppImage";
  t.bundle_folders = {"~/Applications"};
  t.bundle_is_file = true;
  t.system_locations = {"/etc", "/var", "/opt", "/boot", "/usr", "/bin", "/sbin", "/snap",
                        "/var/lib/flatpak", "/var/lib/snapd"};
  // Image-based systems keep the homes under /var (/home is a link to /var/home).
  t.system_exceptions = {"/var/home"};
  t.system_prefixes = {"lib"};
  t.protected_home = {".ssh",     ".gnupg",      ".local/share/keyrings", ".password-store",         ".pki",
                      ".local/share/flatpak", ".thunderbird", ".local/share/evolution"};
  t.top_level_folders = {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Public", "Templates",
                         "Videos",  "Applications", ".ssh", ".gnupg", ".aws", ".config", ".local",
                         ".cache",  ".var", "snap", ".mozilla"};
  for (UserDir d : {UserDir::Desktop, UserDir::Documents, UserDir::Download, UserDir::Music, UserDir::Pictures,
                    UserDir::PublicShare, UserDir::Templates, UserDir::Videos}) {
    const fs::path rel = user_dir_in_home(dirs, d, home).lexically_relative(home);
    // Only the top-level name is guarded; a folder deeper down is judged like any other.
    t.top_level_folders.push_back(rel.begin()->native());
  }
  return t;
}

// Components as the comparisons see them: empty ones and inner "." dropped.
std::vector<std::string> parts_of(const fs::path& p) {
  std::vector<std::string> out;
  for (const auto& c : p) {
    const std::string& s = c.native();
    if (s.empty()) continue;
    if (s == "." && !out.empty()) continue;
    out.push_back(s);
  }
  return out;
}

}  // namespace

SafetyTables safety_tables(Platform platform, const fs::path& home) {
  return platform == Platform::Macos ? macos_tables() : linux_tables(home);
}

std::optional<fs::path> match_row(const fs::path& path, const fs::path& base, const std::string& row, bool prefix) {
  const std::vector<std::string> p = parts_of(path);
  const bool absolute = !row.empty() && row.front() == '/';
  const std::vector<std::string> lead = absolute ? std::vector<std::string>{} : parts_of(base);
  std::vector<std::string> want = lead;
  for (std::string& r : parts_of(row)) want.push_back(std::move(r));
  if (p.size() < want.size() || (!prefix && p.size() != want.size())) return std::nullopt;
  fs::path matched;
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Only the row's own names may be "*"; the base is compared as it is spelled.
    const bool any = i >= lead.size() && want[i] == "*";
    if (any ? (p[i] == "." || p[i] == "..") : want[i] != p[i]) return std::nullopt;
    matched /= p[i];
  }
  return matched;
}

}  // namespace vornix
