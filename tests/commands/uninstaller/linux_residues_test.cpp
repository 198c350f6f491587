// Leftovers of Linux applications on a small home: found by their entry's keys in the XDG
// folders, the Flatpak and Snap homes, the autostart and menu entries and the icons; never what
// another installed application answers to; a Steam game's library folders in whichever library
// holds it.
#include "commands/uninstaller/linux_residues.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "commands/uninstaller/game_footprint.hpp"
#include "commands/uninstaller/linux_app_keys.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// A set ignores order and duplicates, for checks where the order of results is not under test.
std::set<std::string> paths_of(const std::vector<Residue>& rs) {
  std::set<std::string> out;
  for (const auto& r : rs) out.insert(r.path);
  return out;
}

// Exact match on the path string, returning null when no residue has that path.
const Residue* find(const std::vector<Residue>& rs, const fs::path& p) {
  for (const auto& r : rs)
    if (r.path == p.string()) return &r;
  return nullptr;
}

// A plain key matches only the whole name, in any case. A reverse-DNS key also matches a longer
// name that continues it after a dot, but only with exactly the same letters.
TEST(LinuxAppKeys, ExactInAnyCaseAndInsideLongerNamesOnlyForReverseDnsIds) {
  struct C {
    std::string name;
    std::vector<std::string> keys;
    bool match;
  };
  const std::vector<C> cases = {
      {"Code", {"code"}, true},
      {"code-oss", {"code"}, false},  // a plain name must be the whole name
      {"vscode", {"code"}, false},
      {"org.gimp.GIMP", {"org.gimp.GIMP"}, true},
      {"org.gimp.GIMP.Plugin", {"org.gimp.GIMP"}, true},
      {"org.gimp.gimp-2", {"org.gimp.GIMP"}, false},  // reverse-DNS inside: exact letters only
      {"gimp", {"org.gimp.GIMP"}, false},
      {"example.com", {"com"}, false},
      {"chromium", {"Chromium", "chromium-browser"}, true},
  };
  for (const C& c : cases) EXPECT_EQ(matches_keys(c.name, c.keys), c.match) << c.name;

  const auto entry = parse_desktop_entry(
      "[Desktop Entry]\nName=Visual Studio Code\nExec=/usr/share/code/code --unity-launch %F\nStartupWMClass=Code\n"
      "Icon=vscode\n");
  ASSERT_TRUE(entry);
  // The desktop file's stem becomes the id, and the exec name and window class are not repeated
  // among names because they equal the stem in any case.
  const LinuxAppKeys k = linux_app_keys("/usr/share/applications/code.desktop", *entry);
  EXPECT_EQ(k.ids, std::vector<std::string>{"code"});
  EXPECT_TRUE(k.names.empty());  // the program's name and the window class are the stem already
  EXPECT_EQ(k.icon, "vscode");

  // For a Flatpak entry the id is the X-Flatpak value and the window class becomes a name, while
  // the flatpak launcher from Exec is left out.
  const auto flatpak = parse_desktop_entry("[Desktop Entry]\nExec=/usr/bin/flatpak run org.gimp.GIMP\nX-Flatpak=org.gimp.GIMP\nStartupWMClass=gimp\n");
  ASSERT_TRUE(flatpak);
  const LinuxAppKeys f = linux_app_keys("/x/org.gimp.GIMP.desktop", *flatpak);
  EXPECT_EQ(f.ids, std::vector<std::string>{"org.gimp.GIMP"});
  EXPECT_EQ(f.names, std::vector<std::string>{"gimp"});  // never "flatpak"
}

// The menu entry's file name is not the program's, so it is tied to the AppImage through its Exec
// line.
TEST(LinuxResidues, AnAppImageItsMenuEntryIconsAndFoldersButNeverAnotherAppsFolder) {
  const fs::path h = test_home();
  const fs::path root = scratch_dir("root");
  const fs::path app = h / "Applications/Notely.AppImage";
  write_text(app, "ELF");
  // Its menu entry, named by the integration tool and not after the program, runs it.
  write_text(h / ".local/share/applications/appimagekit_1f2e-notely.desktop",
             "[Desktop Entry]\nType=Application\nName=Notely\nExec=" + app.string() + " %U\nIcon=appimagekit_1f2e-notely\n"
             "StartupWMClass=notely-app\n");
  write_text(h / ".local/share/icons/hicolor/256x256/apps/appimagekit_1f2e-notely.png", "png");
  write_text(h / ".config/Notely/settings.json", std::string(5000, 'x'));
  write_text(h / ".cache/notely-app/c", "c");  // by the window class: a weaker match
  write_text(h / ".config/autostart/Notely.desktop", "[Desktop Entry]\nExec=" + app.string() + "\n");
  // Another application's own folders, one spelled like ours in another case.
  write_text(root / "usr/share/applications/notely.desktop", "[Desktop Entry]\nType=Application\nName=N\nExec=notely\n");
  write_text(h / ".local/share/notely/db", "d");
  write_text(h / ".config/NotelyOld/x", "x");  // a longer name: not ours

  // The bundle id is empty, so the AppImage's path is what names the application.
  const auto found = find_linux_residues(h, root, "", app.string());
  // The Notely folder is claimed by the packaged "notely" entry too (equal in any case).
  EXPECT_EQ(paths_of(found), (std::set<std::string>{(h / ".local/share/applications/appimagekit_1f2e-notely.desktop").string(),
                                                    (h / ".local/share/icons/hicolor/256x256/apps/appimagekit_1f2e-notely.png").string(),
                                                    (h / ".cache/notely-app").string()}));
  ASSERT_TRUE(find(found, h / ".cache/notely-app"));
  // A folder matched by the window class is reported with the weaker name match type.
  EXPECT_EQ(find(found, h / ".cache/notely-app")->match_type, "name");
  EXPECT_EQ(find(found, h / ".local/share/applications/appimagekit_1f2e-notely.desktop")->container, "Menu entry");
  EXPECT_EQ(find(found, h / ".local/share/icons/hicolor/256x256/apps/appimagekit_1f2e-notely.png")->container, "Icons");

  // Without the other application, its folders are ours, and the autostart entry too.
  fs::remove(root / "usr/share/applications/notely.desktop");
  // Once the other entry is gone, the Notely and notely folders and the autostart entry that runs
  // the AppImage are found. NotelyOld never is, and the AppImage file itself is not reported.
  const auto alone = paths_of(find_linux_residues(h, root, "", app.string()));
  EXPECT_TRUE(alone.count((h / ".config/Notely").string()));
  EXPECT_TRUE(alone.count((h / ".local/share/notely").string()));
  EXPECT_TRUE(alone.count((h / ".config/autostart/Notely.desktop").string()));
  EXPECT_FALSE(alone.count((h / ".config/NotelyOld").string()));
  EXPECT_FALSE(alone.count(app.string()));
}

TEST(LinuxResidues, AFlatpaksHomeAndItsReverseDnsNamedFiles) {
  const fs::path h = test_home();
  const fs::path root = scratch_dir("root");
  const fs::path entry = root / "var/lib/flatpak/exports/share/applications/org.gimp.GIMP.desktop";
  write_text(entry, "[Desktop Entry]\nType=Application\nName=GIMP\nExec=/usr/bin/flatpak run org.gimp.GIMP\nX-Flatpak=org.gimp.GIMP\n");
  write_text(h / ".var/app/org.gimp.GIMP/config/GIMP/gimprc", std::string(30'000, 'g'));
  write_text(h / ".local/share/org.gimp.GIMP.Plugins/p", "p");
  write_text(h / ".var/app/org.other.App/x", "x");
  write_text(h / ".config/flatpak/x", "x");  // never by the launcher's name

  // Exactly two results: the sandbox home and the data folder that continues the reverse-DNS id.
  // The other app's sandbox and the folder named after the launcher are left out.
  const auto found = find_linux_residues(h, root, "org.gimp.GIMP", entry.string());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].path, (h / ".var/app/org.gimp.GIMP").string());  // largest first
  EXPECT_EQ(found[0].container, "Flatpak");
  EXPECT_EQ(found[0].match_type, "bundle-id");
  EXPECT_EQ(found[1].path, (h / ".local/share/org.gimp.GIMP.Plugins").string());
}

TEST(LinuxResidues, ASteamGameInASecondLibraryWithItsProtonPrefixAndIcons) {
  const fs::path h = test_home();
  const fs::path root = scratch_dir("root");
  const fs::path steam = h / ".local/share/Steam";
  fs::create_directories(h / ".steam");
  // The Steam root is reached through the ~/.steam/steam link, and its libraryfolders.vdf names
  // both libraries, while game 570 sits only in the second.
  fs::create_symlink(steam, h / ".steam/steam");
  const fs::path disk = scratch_dir("disk") / "SteamLibrary";
  write_text(steam / "steamapps/libraryfolders.vdf",
             "\"libraryfolders\" { \"0\" { \"path\" \"" + steam.string() + "\" } \"1\" { \"path\" \"" + disk.string() + "\" } }");
  // installdir names the game's folder under common, and SizeOnDisk is the size reported for that
  // folder.
  write_text(disk / "steamapps/appmanifest_570.acf", "\"AppState\"\n{\n\t\"installdir\"\t\"dota 2 beta\"\n\t\"SizeOnDisk\"\t\"777\"\n}\n");
  write_text(disk / "steamapps/common/dota 2 beta/game.bin", "g");
  write_text(disk / "steamapps/compatdata/570/pfx/system.reg", "r");
  write_text(disk / "steamapps/shadercache/570/s", "s");
  write_text(h / ".local/share/icons/hicolor/32x32/apps/steam_icon_570.png", "i");
  write_text(h / ".local/share/icons/hicolor/32x32/apps/steam_icon_440.png", "other game");
  const fs::path launcher = h / ".local/share/applications/Dota 2.desktop";
  write_text(launcher, "[Desktop Entry]\nName=Dota 2\nExec=steam steam://rungameid/570\nIcon=steam_icon_570\nType=Application\n");
  write_text(root / "usr/share/applications/steam.desktop", "[Desktop Entry]\nName=Steam\nExec=/usr/games/steam %U\nType=Application\n");

  const auto found = find_linux_residues(h, root, "", launcher.string());
  // Expected paths use the canonical form of the library's steamapps folder, because results are
  // compared with those paths as plain strings.
  const fs::path apps = fs::canonical(disk / "steamapps");
  std::vector<std::string> got;
  for (const auto& r : found) got.push_back(r.path);
  const std::vector<std::string> want = {(apps / "common/dota 2 beta").string(), (apps / "appmanifest_570.acf").string(),
                                         (apps / "shadercache/570").string(), (apps / "compatdata/570").string(),
                                         (h / ".local/share/icons/hicolor/32x32/apps/steam_icon_570.png").string()};
  // The order is install folder, manifest, shader cache, Proton prefix, then the icon; the other
  // game's icon 440 is not included.
  EXPECT_EQ(got, want);
  // The install folder's size is the manifest's 777, not the one byte actually on disk.
  EXPECT_EQ(found[0].size_bytes, 777u);
  for (const auto& r : found) EXPECT_EQ(r.container, "Jeu Steam") << r.path;
}

}  // namespace
}  // namespace vornix

namespace vornix {
namespace {

// The Steam app id is read from the launcher's rungameid URL, and the manifest's SizeOnDisk is
// added to the footprint already there: 300 + 5000 = 5300.
TEST(LinuxGameFootprint, ALaunchersGameCountsItsSizeOnDiskAnOrdinaryEntryNothing) {
  const fs::path h = testing::test_home();
  testing::write_text(h / ".local/share/Steam/steamapps/appmanifest_570.acf", "\"AppState\"\n{\n\t\"SizeOnDisk\"\t\"5000\"\n}\n");
  const fs::path launcher = h / ".local/share/applications/Dota 2.desktop";
  testing::write_text(launcher, "[Desktop Entry]\nName=Dota 2\nExec=steam steam://rungameid/570\n");
  const fs::path other = h / ".local/share/applications/notes.desktop";
  testing::write_text(other, "[Desktop Entry]\nName=Notes\nExec=notes\n");
  AppEntry game;
  game.path = launcher.string();
  game.bundle_bytes = game.footprint_bytes = 300;
  add_linux_game_footprint(game, h);
  EXPECT_EQ(game.steam_app_id, "570");
  EXPECT_EQ(game.footprint_bytes, 5300u);
  AppEntry plain;
  plain.path = other.string();
  plain.bundle_bytes = plain.footprint_bytes = 300;
  add_linux_game_footprint(plain, h);
  // An entry without a Steam URL gets no app id, and its footprint stays at 300.
  EXPECT_EQ(plain.steam_app_id, std::nullopt);
  EXPECT_EQ(plain.footprint_bytes, 300u);
}

}  // namespace
}  // namespace vornix
