/*
 * Checks how installed applications on a Linux desktop are listed, each tied to its package
 * figures. Sources are desktop entries from the system, local, user, Flatpak and Snap folders,
 * plus AppImages in the user's Applications folder. The Desktop fixture writes one application of
 * every kind and entries a menu hides. It also writes a dpkg database, Snap metadata and a fake
 * flatpak tool whose output the listing parses. list_linux_applications is tested as a whole, then
 * each parser it relies on: Exec lines, dpkg status and file lists, flatpak rows and sizes, and
 * desktop-file ids. One test reads the real machine's menu and skips itself when chromium is
 * absent.
 */
#include "commands/uninstaller/linux_inventory.hpp"

#include <gtest/gtest.h>

#include "commands/uninstaller/desktop_app.hpp"
#include "commands/uninstaller/dpkg_db.hpp"
#include "commands/uninstaller/flatpak_list.hpp"
#include "support/fixture_files.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// Linear search by bundle id that returns null when the id is absent; callers assert before
// dereferencing.
const AppEntry* by_id(const std::vector<AppEntry>& list, const std::string& id) {
  for (const auto& a : list)
    if (a.bundle_id == id) return &a;
  return nullptr;
}

// more is appended after Exec, so extra keys such as Hidden or localised names follow the required
// ones.
std::string entry(const std::string& name, const std::string& exec, const std::string& more = "") {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + more;
}

// A desktop with one application of every kind, and entries a menu would not show.
struct Desktop {
  fs::path home = test_home();
  fs::path root = scratch_dir("root");
  ApplicationDirs dirs = linux_application_dirs(home, root);

  Desktop() {
    const fs::path sys = root / "usr/share/applications";
    // Localised names for fr and fr_CA, used by the locale test once the user's copy of this entry
    // is removed.
    write_text(sys / "editor.desktop", entry("Editor", "editor %F", "Name[fr]=Éditeur\nName[fr_CA]=Éditeur canadien\n"));
    // Sits in a subfolder, so its desktop id becomes kde4-viewer.
    write_text(sys / "kde4/viewer.desktop", entry("Viewer", "/usr/bin/viewer", "StartupWMClass=ViewerWin\n"));
    write_text(sys / "hand-made.desktop", entry("Hand Made", "hand"));
    // Hidden, NoDisplay, a Link entry and a file that is not an entry must all stay out of the
    // listing.
    write_text(sys / "hidden.desktop", entry("Hidden", "hidden", "Hidden=true\n"));
    write_text(sys / "nodisplay.desktop", entry("No Display", "nd", "NoDisplay=true\n"));
    write_text(sys / "link.desktop", "[Desktop Entry]\nType=Link\nName=Web\nURL=https://example.org\n");
    // A package owns this entry, but the user's copy with Hidden=true masks it, so it is not
    // listed.
    write_text(sys / "masked.desktop", entry("Masked", "masked"));
    write_text(sys / "mimeinfo.cache", "[MIME Cache]\n");
    write_text(root / "usr/local/share/applications/local-tool.desktop", entry("Local Tool", "local-tool"));

    const fs::path dpkg = root / "var/lib/dpkg";
    // editor is installed, with an epoch in its version and a two-line description. gone keeps
    // only its config files and must not count as installed.
    write_text(dpkg / "status",
               "Package: editor\nStatus: install ok installed\nInstalled-Size: 2048\nVersion: 1:2.0-3\n"
               "Description: an editor\n with a second line\n\n"
               "Package: viewer-common\nStatus: install ok installed\nArchitecture: amd64\nVersion: 5.1\nInstalled-Size: 10\n\n"
               "Package: gone\nStatus: deinstall ok config-files\nVersion: 0.1\n");
    // Each list names the files of one package, and an entry is tied to a package when its path
    // relative to the root appears as a line here.
    write_text(dpkg / "info/editor.list", "/.\n/usr\n/usr/share/applications/editor.desktop\n/usr/bin/editor\n");
    // The list's file name carries an architecture suffix, yet the package is viewer-common.
    write_text(dpkg / "info/viewer-common:amd64.list", "/usr/share/applications/kde4/viewer.desktop\n");
    write_text(dpkg / "info/masked.list", "/usr/share/applications/masked.desktop\n");
    // This list holds only editor.desktop.bak, which must not tie editor to a package named other.
    write_text(dpkg / "info/other.list", "/usr/share/applications/editor.desktop.bak\n");

    const fs::path user = home / ".local/share/applications";
    // The program path is quoted because it holds a space, and the match name is its last
    // component, notes.
    write_text(user / "notes.desktop", entry("Notes", "\"/home/me/my notes/notes\" --new", "StartupWMClass=notes-app\n"));
    write_text(user / "masked.desktop", entry("Masked", "masked", "Hidden=true\n"));
    // Shadows the system editor entry of the same id. Its name wins and the entry is read from the
    // user's folder, while the package figures stay.
    write_text(user / "editor.desktop", entry("My Editor", "editor --mine"));
    write_text(user / "appimagekit-drawing.desktop", entry("Drawing", (home / "Applications/Drawing-1.2.AppImage").string()));

    write_text(home / ".local/share/flatpak/exports/share/applications/org.example.Maps.desktop",
               entry("Maps", "/usr/bin/flatpak run --branch=stable org.example.Maps", "X-Flatpak=org.example.Maps\n"));
    write_text(root / "var/lib/flatpak/exports/share/applications/org.example.Chat.desktop",
               entry("Chat", "/usr/bin/flatpak run org.example.Chat", "X-Flatpak=org.example.Chat\n"));

    // The Exec has an env prefix. The version comes from the current revision's snap.yaml, reached
    // through the current symlink, and the size comes from the .snap file in snapd's store.
    write_text(root / "var/lib/snapd/desktop/applications/spotify_spotify.desktop",
               entry("Spotify", "env BAMF_DESKTOP_FILE_HINT=/x /snap/bin/spotify %U", "X-SnapInstanceName=spotify\n"));
    fs::create_directories(root / "snap/spotify/41/meta");
    fs::create_directory_symlink("41", root / "snap/spotify/current");
    write_text(root / "snap/spotify/41/meta/snap.yaml", "name: spotify\nversion: '1.2.3'\n");
    write_text(root / "var/lib/snapd/snaps/spotify_41.snap", std::string(5000, 's'));

    // allocate_file reserves disk blocks, and the listing reports allocated bytes, which is why
    // sizes are compared with allocated_of below.
    allocate_file(home / "Applications/Drawing-1.2.AppImage", 300'000);
    allocate_file(home / "Applications/Tool.AppImage", 200'000);
    // A link from the Applications folder to a file outside it is not listed, and neither is the
    // target lying in the home root.
    write_text(home / "elsewhere.AppImage", "x");
    fs::create_symlink(home / "elsewhere.AppImage", home / "Applications/Linked.AppImage");

    // Columns are id, version, installation and size, separated by tabs. Chat appears in both
    // installations, and the system row is the one whose figures the system entry gets.
    install_fake_tool("flatpak",
                      "org.example.Maps\t46.1\tuser\t12.5\xc2\xa0MB\n"
                      "org.example.Chat\t\tsystem\t1.0 GB\n"
                      "org.example.Chat\t9\tuser\t3 kB\n");
  }
};

TEST(LinuxInventory, EveryKindFromItsOwnPlaces) {
  Desktop d;
  const auto apps = list_linux_applications(d.dirs, "fr_FR.UTF-8");
  std::vector<std::string> ids;
  for (const auto& a : apps) ids.push_back(a.bundle_id);

  struct Want {
    std::string id, name, kind, location;
    std::optional<std::string> package, version;
    std::uint64_t size;  // 0: not checked
    bool is_system;
  };
  // Ten applications in all; the hidden, undisplayed, link, masked and removed-package entries and
  // the linked AppImage add none. editor's 2048 KiB becomes 2,097,152 bytes. Maps' 12.5 MB becomes
  // 12,500,000 because flatpak units are decimal. Chat's empty version becomes none.
  const std::vector<Want> wants = {
      {"editor", "My Editor", kAppDeb, "user", "editor", "1:2.0-3", 2048 * 1024, true},
      {"kde4-viewer", "Viewer", kAppDeb, "system", "viewer-common", "5.1", 10 * 1024, true},
      {"hand-made", "Hand Made", kAppLocal, "system", std::nullopt, std::nullopt, 0, false},
      {"local-tool", "Local Tool", kAppLocal, "system", std::nullopt, std::nullopt, 0, false},
      {"notes", "Notes", kAppUser, "user", std::nullopt, std::nullopt, 0, false},
      {"org.example.Maps", "Maps", kAppFlatpakUser, "user", "org.example.Maps", "46.1", 12'500'000, false},
      {"org.example.Chat", "Chat", kAppFlatpakSystem, "system", "org.example.Chat", std::nullopt, 1'000'000'000, true},
      {"spotify_spotify", "Spotify", kAppSnap, "system", "spotify", "1.2.3", 5000, false},
      {"appimagekit-drawing", "Drawing", kAppImage, "user", std::nullopt, std::nullopt, 0, false},
      {"Tool", "Tool", kAppImage, "user", std::nullopt, std::nullopt, 0, false},
  };
  EXPECT_EQ(apps.size(), wants.size()) << ::testing::PrintToString(ids);
  for (const Want& w : wants) {
    const AppEntry* a = by_id(apps, w.id);
    ASSERT_NE(a, nullptr) << w.id;
    EXPECT_EQ(a->name, w.name) << w.id;
    EXPECT_EQ(a->kind, w.kind) << w.id;
    EXPECT_EQ(a->location, w.location) << w.id;
    EXPECT_EQ(a->package, w.package) << w.id;
    EXPECT_EQ(a->version, w.version) << w.id;
    if (w.size != 0) {
      EXPECT_EQ(a->size_bytes, w.size) << w.id;
    }
    // For every kind listed here, the bundle, footprint and size figures are equal.
    EXPECT_EQ(a->bundle_bytes, a->size_bytes) << w.id;
    EXPECT_EQ(a->footprint_bytes, a->size_bytes) << w.id;
    EXPECT_EQ(a->is_system, w.is_system) << w.id;
  }
  // The Name[fr] of the system's editor gives way to the user's own copy, which has none.
  EXPECT_EQ(by_id(apps, "editor")->desktop_file, (d.home / ".local/share/applications/editor.desktop").string());

  const AppEntry* drawing = by_id(apps, "appimagekit-drawing");
  EXPECT_EQ(drawing->path, (d.home / "Applications/Drawing-1.2.AppImage").string());
  EXPECT_EQ(drawing->size_bytes, allocated_of(d.home / "Applications/Drawing-1.2.AppImage"));
  // An AppImage with no menu entry is named after its file stem and has no desktop file.
  const AppEntry* tool = by_id(apps, "Tool");
  EXPECT_FALSE(tool->desktop_file);
  EXPECT_EQ(tool->size_bytes, allocated_of(d.home / "Applications/Tool.AppImage"));

  // The stem comes from the file name without its subfolder, the exec name from the program's last
  // component, and the window class from StartupWMClass.
  const LinuxMatchKeys& viewer = by_id(apps, "kde4-viewer")->match_keys;
  EXPECT_EQ(viewer.desktop_stem, "viewer");
  EXPECT_EQ(viewer.exec_name, "viewer");
  EXPECT_EQ(viewer.wm_class, "ViewerWin");
  const LinuxMatchKeys& maps = by_id(apps, "org.example.Maps")->match_keys;
  EXPECT_EQ(maps.flatpak_id, "org.example.Maps");
  EXPECT_EQ(maps.exec_name, "");  // flatpak launches it; the launcher names nothing of its own
  EXPECT_EQ(by_id(apps, "notes")->match_keys.exec_name, "notes");
  EXPECT_EQ(by_id(apps, "spotify_spotify")->match_keys.snap_name, "spotify");
  // The env prefix and its assignment are skipped, so the launched program still gives spotify.
  EXPECT_EQ(by_id(apps, "spotify_spotify")->match_keys.exec_name, "spotify");

  // One flatpak call for the whole listing.
  EXPECT_EQ(fake_tool_calls("flatpak"),
            (std::vector<std::vector<std::string>>{{"list", "--app", "--columns=application,version,installation,size"}}));
}

// Key-file locale matching: fr_CA.UTF-8 drops the encoding and takes Name[fr_CA], while fr_FR has
// no key of its own and falls back to Name[fr]. de and the empty locale fall back to the plain
// Name.
TEST(LinuxInventory, LocalisedNamesFollowTheLocaleAsKeyFilesMatchIt) {
  Desktop d;
  const struct {
    std::string locale, name;
  } cases[] = {{"fr_CA.UTF-8", "Éditeur canadien"}, {"fr_FR", "Éditeur"}, {"fr", "Éditeur"}, {"de", "Editor"}, {"", "Editor"}};
  // Removed so that the system entry carrying the localised names is the one listed.
  fs::remove(d.home / ".local/share/applications/editor.desktop");
  for (const auto& c : cases) {
    const auto apps = list_linux_applications(d.dirs, c.locale);
    ASSERT_NE(by_id(apps, "editor"), nullptr);
    EXPECT_EQ(by_id(apps, "editor")->name, c.name) << c.locale;
  }
}

// The fake tool is installed, but because no Flatpak entry is found it is never run.
TEST(LinuxInventory, NoFlatpakEntriesNoFlatpakCall) {
  const fs::path home = test_home();
  const fs::path root = scratch_dir("root");
  write_text(root / "usr/share/applications/a.desktop", entry("A", "a"));
  install_fake_tool("flatpak", "");
  const auto apps = list_linux_applications(linux_application_dirs(home, root), "");
  ASSERT_EQ(apps.size(), 1u);
  EXPECT_EQ(apps[0].kind, kAppLocal);
  EXPECT_TRUE(fake_tool_calls("flatpak").empty());
}

// This machine's own menu, read-only: Chromium's figures are its package's.
TEST(LinuxInventory, ChromiumOfThisMachineCarriesItsPackageFigures) {
  if (!fs::exists("/usr/share/applications/chromium.desktop")) GTEST_SKIP() << "chromium is not installed";
  // dpkg-query prints the version and the installed size in KiB, separated by one space, and both
  // halves are split at that space.
  const ProcessOutcome q = run_process({"dpkg-query", "-W", "-f=${Version} ${Installed-Size}", "chromium"});
  ASSERT_TRUE(q.success());
  const std::string version = q.out.substr(0, q.out.find(' '));
  const std::uint64_t kib = std::stoull(q.out.substr(q.out.find(' ') + 1));

  // The root is the real filesystem while the home is the test home, so no user entry of this
  // machine can shadow the system one.
  const auto apps = list_linux_applications(linux_application_dirs(test_home(), "/"), "");
  const AppEntry* chromium = by_id(apps, "chromium");
  ASSERT_NE(chromium, nullptr);
  EXPECT_EQ(chromium->kind, kAppDeb);
  EXPECT_EQ(chromium->package, "chromium");
  EXPECT_EQ(chromium->version, version);
  EXPECT_EQ(chromium->size_bytes, kib * 1024);
  EXPECT_TRUE(chromium->is_system);
  EXPECT_EQ(chromium->location, "system");
  EXPECT_EQ(chromium->path, "/usr/share/applications/chromium.desktop");
}

// launched_program returns the unquoted program word after skipping env with its options and
// assignments. exec_match_name gives that word's last path component. It is empty when the program
// is flatpak or a shell, or when the Exec is only a field code or blank.
TEST(DesktopEntryApp, ExecProgramsAndTheirMatchNames) {
  const struct {
    std::string exec, program, match;
  } cases[] = {
      {"chromium %U", "chromium", "chromium"},
      {"/usr/lib/x/code --unity-launch %F", "/usr/lib/x/code", "code"},
      {"\"/opt/My App/app\" --flag", "/opt/My App/app", "app"},
      {"\"/opt/q\\\"uote/tool\"", "/opt/q\"uote/tool", "tool"},
      {"env GDK_BACKEND=x11 A=1 /snap/bin/spotify %U", "/snap/bin/spotify", "spotify"},
      {"env -u X foo", "foo", "foo"},
      {"/usr/bin/flatpak run org.x.Y", "/usr/bin/flatpak", ""},
      {"sh -c \"foo | bar\"", "sh", ""},
      {"%U", "%U", ""},
      {"", "", ""},
      {"   ", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(launched_program(c.exec), c.program) << c.exec;
    EXPECT_EQ(exec_match_name(c.exec), c.match) << c.exec;
  }
}

// Only packages in the install ok installed state are kept: a, b and f, while c, d and e drop out.
// CRLF lines parse, a non-numeric Installed-Size becomes 0, and the last record needs no trailing
// blank line.
TEST(DpkgDb, StatusListsAndListNames) {
  const auto p = parse_dpkg_status(
      "Package: a\nStatus: install ok installed\nVersion: 1.0\nInstalled-Size: 12\n\n"
      "Package: b\r\nStatus: install ok installed\r\nInstalled-Size: lots\r\n\r\n"
      "Package: c\nStatus: deinstall ok config-files\nVersion: 2\n\n"
      "Package: d\nStatus: install ok half-installed\n\n"
      "Package: e\nStatus: purge ok not-installed\n\n"
      "Package: f\nStatus: install ok installed\nVersion: 3");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p.at("a").version, "1.0");
  EXPECT_EQ(p.at("a").installed_kib, 12u);
  EXPECT_EQ(p.at("b").installed_kib, 0u);
  EXPECT_EQ(p.at("f").version, "3");
  EXPECT_TRUE(parse_dpkg_status("").empty());

  const std::string list = "/usr/share/applications/vim.desktop\n/usr/share/applications/vim.desktop.old\n/x";
  // A path counts only as a whole line, so a prefix, a suffix or an empty path does not match.
  EXPECT_TRUE(dpkg_list_holds(list, "/usr/share/applications/vim.desktop"));
  EXPECT_TRUE(dpkg_list_holds(list, "/x"));
  EXPECT_FALSE(dpkg_list_holds(list, "/usr/share/applications/vim"));
  EXPECT_FALSE(dpkg_list_holds(list, "share/applications/vim.desktop"));
  EXPECT_FALSE(dpkg_list_holds(list, ""));

  // The package is the list file's stem with any architecture after the colon removed. Another
  // extension or an empty stem gives an empty name.
  EXPECT_EQ(dpkg_list_package("vim-common.list"), "vim-common");
  EXPECT_EQ(dpkg_list_package("libc6:amd64.list"), "libc6");
  EXPECT_EQ(dpkg_list_package("vim.md5sums"), "");
  EXPECT_EQ(dpkg_list_package(".list"), "");
}

// The header row, the blank line and the row whose first column is not an id are skipped, while a
// row holding only an id is kept with no size.
TEST(FlatpakList, RowsAndSizesInFlatpaksOwnWords) {
  const auto rows = parse_flatpak_list(
      "Application ID\tVersion\tInstallation\tSize\n"
      "org.a.A\t1.0\tuser\t1.5 GB\n\n"
      "org.b.B\t\tsystem\t850.0\xc2\xa0kB\n"
      "not an id\t1\tuser\t1 kB\n"
      "org.c.C\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, "org.a.A");
  EXPECT_EQ(rows[0].size_bytes, 1'500'000'000u);
  EXPECT_EQ(rows[1].installation, "system");
  EXPECT_EQ(rows[1].version, "");
  EXPECT_EQ(rows[1].size_bytes, 850'000u);
  EXPECT_FALSE(rows[2].size_bytes);

  // Units are decimal, 1 kB being 1000 bytes. A missing unit, a missing number, an unknown unit, a
  // negative number or a value past 64 bits gives none. For example, 20 EB is 2×10^19, above the
  // 64-bit limit of about 1.8×10^19.
  const struct {
    std::string text;
    std::optional<std::uint64_t> bytes;
  } sizes[] = {{"3 bytes", 3}, {"1 byte", 1}, {"12.3 MB", 12'300'000}, {"2 TB", 2'000'000'000'000},
               {"1.2", std::nullopt}, {"MB", std::nullopt}, {"1 XB", std::nullopt}, {"-1 kB", std::nullopt},
               {"99999999999999999999 B", std::nullopt}, {"20 EB", std::nullopt}};
  for (const auto& s : sizes) EXPECT_EQ(parse_flatpak_size(s.text), s.bytes) << s.text;
}

// A desktop id turns subfolder separators into dashes. find_desktop_file accepts the id with or
// without .desktop and prefers the user's folder. It rejects empty ids and ids that step upward.
TEST(ApplicationDirs, DesktopFileIdsAndTheirFiles) {
  Desktop d;
  EXPECT_EQ(desktop_file_id("kde4/viewer.desktop"), "kde4-viewer.desktop");
  EXPECT_EQ(find_desktop_file(d.dirs, "org.example.Maps"),
            d.home / ".local/share/flatpak/exports/share/applications/org.example.Maps.desktop");
  EXPECT_EQ(find_desktop_file(d.dirs, "editor.desktop"), d.home / ".local/share/applications/editor.desktop");
  EXPECT_EQ(find_desktop_file(d.dirs, "kde4-viewer"), d.root / "usr/share/applications/kde4/viewer.desktop");
  EXPECT_FALSE(find_desktop_file(d.dirs, "absent"));
  EXPECT_FALSE(find_desktop_file(d.dirs, "../applications/editor"));
  EXPECT_FALSE(find_desktop_file(d.dirs, ""));
}

}  // namespace
}  // namespace vornix
