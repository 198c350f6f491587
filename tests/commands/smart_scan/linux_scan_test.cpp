// The smart scan and Privacy with the Linux profile over a Linux-shaped home: each place lands
// in its category, and everything they propose is what the Trash batch admits, while the places
// never to be cleaned stay refused, also through links.
#include <gtest/gtest.h>

#include <set>

#include "base/path_text.hpp"
#include "commands/privacy/browser_data.hpp"
#include "commands/smart_scan/installer_file.hpp"
#include "commands/smart_scan/run_scan.hpp"
#include "safety/trash.hpp"
#include "support/home_trash.hpp"
#include "support/linux_home.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using namespace vornix::testing;

// Scan sources for these tests: no app folders, the home Trash as the only Trash folder, and full
// disk access always reported as granted.
ScanSources linux_sources() {
  ScanSources s;
  s.app_folders = {};
  s.trash_folders = []() -> Result<std::vector<TrashFolder>> {
    const fs::path files = home_trash_files();
    return std::vector<TrashFolder>{{files.parent_path(), files, ""}};
  };
  s.full_disk_access = [] { return true; };
  return s;
}

// Runs the scan for Linux over the built home, using the Linux place list drawn from that home and
// its system root.
ScanResult scan(const LinuxHome& h) {
  AppHandle app;
  app.platform = Platform::Linux;
  return run_scan_in(app, h.home, linux_sources(), scan_places_linux(h.home, h.system_root));
}

// Collects the item names of one category. A missing id records a test failure and returns an
// empty set, so the test keeps going.
std::set<std::string> names(const ScanResult& r, const std::string& id) {
  for (const auto& c : r.categories)
    if (c.id == id) {
      std::set<std::string> out;
      for (const auto& it : c.items) out.insert(it.name);
      return out;
    }
  ADD_FAILURE() << "no category " << id;
  return {};
}

using Names = std::set<std::string>;

TEST(LinuxScan, EachPlaceLandsInItsCategoryInTheSameOrder) {
  const LinuxHome h = build_linux_home(test_home(), scratch_dir("root"));
  const ScanResult r = scan(h);
  std::vector<std::string> ids;
  for (const auto& c : r.categories) ids.push_back(c.id);
  // The category order is fixed. It keeps the Xcode and iOS backup categories even though nothing
  // on Linux fills them.
  EXPECT_EQ(ids, (std::vector<std::string>{"system-caches", "browser-caches", "dev-files", "xcode-large",
                                           "ios-backups", "app-leftovers", "old-logs", "installers", "old-downloads",
                                           "trash"}));
  EXPECT_EQ(names(r, "system-caches"), (Names{"fontconfig", "org.gimp.GIMP", "spotify"}));
  EXPECT_EQ(names(r, "browser-caches"), (Names{"Google Chrome", "Firefox", "Chromium (Flatpak)", "Firefox (Snap)"}));
  EXPECT_EQ(names(r, "dev-files"), (Names{"content-v2", "http-v2", "00", "v6", "v3", "index.crates.io", "repo-1",
                                          "modules-2", "gradle-8", "org", "0"}));
  EXPECT_TRUE(names(r, "xcode-large").empty());
  EXPECT_TRUE(names(r, "ios-backups").empty());
  EXPECT_EQ(names(r, "app-leftovers"),
            (Names{"com.example.Removed", "com.example.Gone", "io.example.Vanished", "net.example.Old"}));
  EXPECT_EQ(names(r, "old-logs"),
            (Names{"wireplumber.log.1", "session.log.2.gz", "Xorg.0.log.old", ".xsession-errors.old"}));
  EXPECT_EQ(names(r, "installers"), (Names{"tool_1.0_amd64.deb", "pkg-2.rpm", "setup.run", "app.flatpakref",
                                           "repo.flatpakrepo", "thing.snap", "Tool.AppImage", "disk.iso"}));
  EXPECT_EQ(names(r, "old-downloads"), (Names{"report.pdf"}));
  EXPECT_EQ(names(r, "trash"), (Names{"old-notes.txt"}));
  // The texts of the Linux profile name no Apple system.
  for (const auto& c : r.categories) {
    EXPECT_EQ(c.description.find("macOS"), std::string::npos) << c.id;
    EXPECT_EQ(c.description.find(".dmg"), std::string::npos) << c.id;
  }
}

TEST(LinuxScan, PrivacyFindsEachFormOfEachBrowserAndTheDesktopTraces) {
  const LinuxHome h = build_linux_home(test_home(), scratch_dir("root"));
  // The running process list includes firefox-esr. A process name cannot tell Firefox's forms
  // apart, so both Firefox and its Snap are marked running, while Chrome, absent from the list, is
  // not.
  const auto list = collect_browser_data(h.home, privacy_places(Platform::Linux), {"bash", "firefox-esr"});
  std::vector<std::string> ids;
  for (const auto& b : list) ids.push_back(b.id);
  // Running first (a process name cannot tell a Firefox's forms apart), then by size; the
  // desktop's traces last.
  EXPECT_EQ(ids, (std::vector<std::string>{"firefox", "firefox-snap", "chrome", "chromium-flatpak", "desktop"}));
  EXPECT_EQ(list[1].name, "Firefox (Snap)");
  EXPECT_EQ(list[3].name, "Chromium (Flatpak)");
  EXPECT_TRUE(list[1].running);
  EXPECT_FALSE(list[2].running);
  std::set<std::string> paths;
  for (const auto& b : list)
    for (const auto& it : b.items) paths.insert(it.paths.begin(), it.paths.end());
  // Each expected path must appear exactly once across all browsers' items, compared as path_text
  // strings.
  const fs::path ff = h.home / ".mozilla/firefox/abcd1234.default-release";
  for (const fs::path& p : {ff / "places.sqlite", ff / "cookies.sqlite", ff / "cache2",
                            h.home / ".cache/mozilla/firefox/abcd1234.default-release/cache2",
                            h.home / ".config/google-chrome/Default/History",
                            h.home / ".config/google-chrome/Default/Network/Cookies",
                            h.home / ".cache/google-chrome/Default/Cache",
                            h.home / ".var/app/org.chromium.Chromium/config/chromium/Default/History",
                            h.home / ".var/app/org.chromium.Chromium/cache/chromium/Default/Cache",
                            h.home / "snap/firefox/common/.mozilla/firefox/snap1234.default/places.sqlite",
                            h.home / ".local/share/recently-used.xbel", h.home / ".cache/thumbnails/normal",
                            h.home / ".cache/thumbnails/large"})
    EXPECT_EQ(paths.count(path_text(p)), 1u) << p;
  // Crash report and profile folders are never offered for removal.
  for (const auto& p : paths) {
    EXPECT_EQ(p.find("Crash Reports"), std::string::npos) << p;
    EXPECT_EQ(p.find("System Profile"), std::string::npos) << p;
  }
}

TEST(LinuxScan, TheTrashBatchAdmitsEverythingProposedAndRefusesTheNeverAdmittedPlaces) {
  const LinuxHome h = build_linux_home(test_home(), scratch_dir("root"));
  std::vector<fs::path> proposed;
  // The Trash's own items are offered for emptying, never to the batch.
  for (const auto& c : scan(h).categories)
    if (c.kind != "trash")
      for (const auto& it : c.items) proposed.emplace_back(it.path);
  for (const auto& b : collect_browser_data(h.home, privacy_places(Platform::Linux), {}))
    for (const auto& it : b.items)
      for (const auto& p : it.paths) proposed.emplace_back(p);
  // Requiring more than 40 proposed paths keeps an empty proposal from making the later checks
  // pass trivially.
  ASSERT_GT(proposed.size(), 40u);

  // Each refused place, and each link to one, refuses a batch on its own and with the rest.
  std::vector<fs::path> refused = h.never_admitted;
  refused.insert(refused.end(), h.links.begin(), h.links.end());
  // The system's places that exist here (a missing path is skipped, not refused).
  for (const char* p : {"/etc/passwd", "/var/lib", "/opt", "/boot", "/usr/bin", "/lib64", "/snap"})
    if (fs::exists(p)) refused.emplace_back(p);
  for (const fs::path& p : refused) {
    // On its own, each refused path fails with a message that starts with Refused:. Added to the
    // full proposal, it fails the whole batch.
    auto one = move_to_trash({p}, Platform::Linux);
    ASSERT_FALSE(one) << p;
    EXPECT_EQ(one.error().rfind("Refused: ", 0), 0u) << one.error();
    std::vector<fs::path> with = proposed;
    with.push_back(p);
    EXPECT_FALSE(move_to_trash(with, Platform::Linux)) << p;
  }
  // Nothing moved by the refusals; then the whole proposal moves.
  for (const fs::path& p : proposed) EXPECT_TRUE(fs::exists(fs::symlink_status(p))) << p;
  // The earlier refusals moved nothing, so the full proposal now moves in one batch. The
  // never-admitted places stay, and so do files that sit near proposed ones, such as the cargo
  // binary, its credentials and the unrotated session log.
  auto moved = move_to_trash(proposed, Platform::Linux);
  ASSERT_TRUE(moved) << moved.error();
  for (const fs::path& p : h.never_admitted) EXPECT_TRUE(fs::exists(fs::symlink_status(p))) << p;
  EXPECT_TRUE(fs::exists(h.home / ".cargo/bin/cargo"));
  EXPECT_TRUE(fs::exists(h.home / ".cargo/credentials.toml"));
  EXPECT_TRUE(fs::exists(h.home / ".cache/obexd/transfer"));
  EXPECT_TRUE(fs::exists(h.home / ".local/state/app/session.log"));
  EXPECT_TRUE(fs::exists(h.home / ".xsession-errors"));
}

TEST(LinuxScan, RotatedLogNames) {
  // Names that count as rotated: a base then .log then a number, optionally followed by .gz; a
  // base with .log.gz; or a base with .old. Names that fail: a leading dot, an empty base, a
  // trailing dot, a letter after the digits, or seven digits.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"x.log.1", true},    {"x.log.12.gz", true}, {"x.log.gz", true},  {"Xorg.0.log.old", true},
      {"notes.old", true},  {"x.log", false},      {".old", false},     {"x.log.", false},
      {"x.log.1a", false},  {".x.log.1", false},   {"log.1", false},    {"x.gz", false},
      {".log.gz", false},   {"x.log.1234567", false}, {"", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(is_rotated_log_name(name), expected) << name;
}

TEST(LinuxScan, InstallersByEndingAndLaunchedAppImages) {
  const auto& ext = scan_places_linux("/h").installer_extensions;
  // A lowercase .appimage ending counts as an installer, but .debx does not.
  EXPECT_TRUE(is_installer_file("Tool-x86_64.appimage", ext));
  EXPECT_TRUE(is_installer_file("app.flatpakref", ext));
  EXPECT_FALSE(is_installer_file("notes.debx", ext));
  const std::string commands = "Exec=\"/h/Dl/Tool.AppImage\" %U\nTryExec=/h/Apps/b.AppImage\nExec=/h/Dl/ToolX.AppImage\n";
  // launches matches the exact path on Exec or TryExec lines, quoted or bare. A path that is only
  // a prefix or only a suffix of a listed one does not count.
  EXPECT_TRUE(launches(commands, "/h/Dl/Tool.AppImage"));
  EXPECT_TRUE(launches(commands, "/h/Apps/b.AppImage"));
  EXPECT_FALSE(launches(commands, "/h/Dl/Tool"));
  EXPECT_FALSE(launches(commands, "/h/Dl/X.AppImage"));
}

}  // namespace
}  // namespace vornix
