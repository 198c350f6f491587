// Uninstalling Linux applications by kind, with recorders standing in for the package tools:
// the argument vectors they get, a dismissed authorisation and a missing tool in words, and
// leftovers going to the Trash only once the removal succeeded.
#include <gtest/gtest.h>

#include "commands/uninstaller/package_removal.hpp"
#include "support/command_harness.hpp"
#include "support/home_trash.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
using Calls = std::vector<std::vector<std::string>>;

// Sends one uninstall_app request on Linux; residues go as an array of path strings, and bundleId
// defaults to empty for kinds whose target is read from elsewhere.
Outcome uninstall(const fs::path& app, const std::vector<std::string>& residues, const std::string& kind,
                  const std::string& id = "") {
  return call_command("uninstall_app",
                      Json{{"appPath", app.string()}, {"residuePaths", residues}, {"kind", kind}, {"bundleId", id}},
                      Platform::Linux);
}

// A PATH holding only what the recorders themselves need, so no real package tool is found.
void tools_absent() {
  // The exists check lets a second call reuse the folder, since creating a link over an existing
  // one throws; setenv with overwrite 1 replaces PATH for the rest of the process.
  const fs::path dir = scratch_dir("no-tools");
  for (const char* tool : {"cat", "wc"})
    if (!fs::exists(dir / tool)) fs::create_symlink(fs::path("/usr/bin") / tool, dir / tool);
  ::setenv("PATH", dir.c_str(), 1);
}

// The cases mark out each kind's shape: a Flatpak id needs at least three non-empty dot-separated
// parts and refuses a leading hyphen, a part starting with a digit and shell characters; snap
// names refuse capitals, a leading or doubled hyphen, all digits, a trailing underscore and
// "x_TOOLONGKEY1"; Debian names refuse options, capitals, a single letter, spaces and an empty
// architecture after the colon.
TEST(LinuxUninstall, IdentifiersAreCheckedForTheirShape) {
  for (const char* ok : {"org.gimp.GIMP", "com.valvesoftware.Steam", "io.github._x.App-2"})
    EXPECT_TRUE(is_flatpak_id(ok)) << ok;
  for (const char* bad : {"gimp", "org.gimp", "org..GIMP", "-org.a.b", "org.a.b;rm", "org.a.2b", ""})
    EXPECT_FALSE(is_flatpak_id(bad)) << bad;
  for (const char* ok : {"firefox", "spotify", "code_insiders", "snap-store"}) EXPECT_TRUE(is_snap_name(ok)) << ok;
  for (const char* bad : {"Firefox", "-x", "a--b", "123", "x_", "x_TOOLONGKEY1", "--purge"}) EXPECT_FALSE(is_snap_name(bad)) << bad;
  for (const char* ok : {"chromium", "libc6:amd64", "g++-12", "python3.11"}) EXPECT_TRUE(is_debian_package(ok)) << ok;
  for (const char* bad : {"-y", "Chromium", "a", "x y", "pkg:"}) EXPECT_FALSE(is_debian_package(bad)) << bad;
  // Only "Remv" lines count, each cut at the first space and kept in listing order; "Inst" lines
  // and notes are ignored, and "-y" is dropped because it does not have a package's shape.
  EXPECT_EQ(parse_apt_removals("NOTE: This is only a simulation!\nReading package lists...\n"
                               "Remv chromium-sandbox [120.0-1]\nRemv chromium [120.0-1]\nInst x\nRemv -y [1]\n"),
            (std::vector<std::string>{"chromium-sandbox", "chromium"}));
}

TEST(LinuxUninstall, AUserFlatpakIsUninstalledByFlatpakThenItsHomeGoesToTheTrash) {
  const fs::path h = test_home();
  const fs::path entry = h / ".local/share/flatpak/exports/share/applications/org.gimp.GIMP.desktop";
  write_text(entry, "[Desktop Entry]\nName=GIMP\nExec=/usr/bin/flatpak run org.gimp.GIMP\nX-Flatpak=org.gimp.GIMP\n");
  const fs::path home_of_app = h / ".var/app/org.gimp.GIMP";
  write_text(home_of_app / "config/gimprc", "g");
  // The recorder keeps each argument vector it is run with; fake_tool_calls reads them back.
  install_fake_tool("flatpak");

  // The id passed as bundleId is the one handed to flatpak, after --user for this kind.
  const Outcome out = uninstall(entry, {home_of_app.string()}, "flatpak-user", "org.gimp.GIMP");
  ASSERT_TRUE(out.ok) << out.value.dump();
  EXPECT_EQ(fake_tool_calls("flatpak"), (Calls{{"uninstall", "--user", "--noninteractive", "org.gimp.GIMP"}}));
  // The result lists only what went to the Trash: the exported entry is removed by flatpak itself,
  // so only the app's home appears.
  EXPECT_EQ(out.value, Json::array({home_of_app.string()}));
  EXPECT_FALSE(fs::exists(home_of_app));
  // The leftover keeps its own folder name in the Trash, with its contents under it.
  EXPECT_TRUE(fs::exists(home_trash_files() / "org.gimp.GIMP/config/gimprc"));
}

TEST(LinuxUninstall, PackagesAreHandedToTheSystemsOwnAuthorisation) {
  const fs::path h = test_home();
  const fs::path leftover = h / ".config/chromium";
  write_text(leftover / "Default/Preferences", "p");
  const fs::path deb = scratch_dir("usr") / "chromium.desktop";
  write_text(deb, "[Desktop Entry]\nName=Chromium\nExec=chromium %U\n");
  const fs::path sys_flatpak = scratch_dir("flatpak") / "org.videolan.VLC.desktop";
  write_text(sys_flatpak, "[Desktop Entry]\nName=VLC\nX-Flatpak=org.videolan.VLC\n");
  const fs::path snap = scratch_dir("snapd") / "spotify_spotify.desktop";
  write_text(snap, "[Desktop Entry]\nName=Spotify\nX-SnapInstanceName=spotify\n");

  // The recorder answers the ownership query with "chromium: <entry>", so the entry's owning
  // package is chromium; the removal below passes no bundleId and relies on this.
  install_fake_tool("dpkg-query", "chromium: " + deb.string() + "\n");
  // A simulated removal that would take two packages, chromium-sandbox along with chromium.
  install_fake_tool("apt-get", "NOTE: This is only a simulation!\nRemv chromium-sandbox [1]\nRemv chromium [1]\n");
  install_fake_tool("pkcon");
  install_fake_tool("flatpak");
  install_fake_tool("snap");

  // The preview: what apt would take along, and that the system will ask.
  const Outcome preview =
      call_command("preview_uninstall", Json{{"appPath", deb.string()}, {"kind", "deb"}, {"bundleId", "chromium"}}, Platform::Linux);
  ASSERT_TRUE(preview.ok) << preview.value.dump();
  // packages come from the simulation's Remv lines in their order; target is the one package asked
  // for.
  EXPECT_EQ(preview.value, (Json{{"kind", "deb"}, {"target", "chromium"}, {"packages", {"chromium-sandbox", "chromium"}},
                                 {"needsAuthorisation", true}}));
  // The preview only simulates with -s; nothing is removed at this point.
  EXPECT_EQ(fake_tool_calls("apt-get"), (Calls{{"-s", "remove", "chromium"}}));

  const Outcome removed = uninstall(deb, {leftover.string()}, "deb");
  ASSERT_TRUE(removed.ok) << removed.value.dump();
  // With pkcon present the removal goes through it, naming only the target and not the packages
  // the simulation listed.
  EXPECT_EQ(fake_tool_calls("pkcon"), (Calls{{"-y", "remove", "chromium"}}));
  EXPECT_FALSE(fs::exists(leftover));

  // The system kind switches flatpak to --system; with no leftovers only the tool call is checked.
  ASSERT_TRUE(uninstall(sys_flatpak, {}, "flatpak-system", "org.videolan.VLC").ok);
  EXPECT_EQ(fake_tool_calls("flatpak"), (Calls{{"uninstall", "--system", "--noninteractive", "org.videolan.VLC"}}));
  ASSERT_TRUE(uninstall(snap, {}, "snap").ok);
  // No bundleId is passed, so the snap name comes from the entry file.
  EXPECT_EQ(fake_tool_calls("snap"), (Calls{{"remove", "spotify"}}));
}

TEST(LinuxUninstall, ThePackageTheInventoryNamesIsUsedOnlyWhenItHasTheKindsShape) {
  // The user's own copy of a package's entry: no package owns that file, the inventory knows who does.
  const fs::path copy = test_home() / ".local/share/applications/chromium.desktop";
  write_text(copy, "[Desktop Entry]\nName=Chromium\nExec=chromium\n");
  install_fake_tool("pkcon");
  // Builds a request that also carries an explicit package field, the one value varied between the
  // two calls.
  const auto with = [&](const std::string& package) {
    return call_command("uninstall_app",
                        Json{{"appPath", copy.string()}, {"residuePaths", Json::array()}, {"kind", "deb"},
                             {"bundleId", "chromium"}, {"package", package}},
                        Platform::Linux);
  };
  ASSERT_TRUE(with("chromium").ok);
  EXPECT_EQ(fake_tool_calls("pkcon"), (Calls{{"-y", "remove", "chromium"}}));
  // A value shaped like an option is refused before any tool runs, which the unchanged count of
  // one pkcon call confirms.
  const Outcome odd = with("--purge");
  EXPECT_FALSE(odd.ok);
  EXPECT_EQ(odd.value, "Refused: not the name of a package of this kind: --purge");
  EXPECT_EQ(fake_tool_calls("pkcon").size(), 1u);
}

TEST(LinuxUninstall, WithoutPkconTheRemovalGoesThroughPkexecAndADismissedPromptIsSaid) {
  const fs::path h = test_home();
  const fs::path deb = scratch_dir("usr") / "vim.desktop";
  write_text(deb, "[Desktop Entry]\nName=Vim\nExec=vim\n");
  const fs::path leftover = h / ".local/share/vim";
  write_text(leftover / "x", "x");
  // After this PATH holds only cat and wc, so no real pkcon is found and the removal falls back to
  // pkexec.
  tools_absent();
  install_fake_tool("dpkg-query", "vim: " + deb.string() + "\n");
  // A single run that prints the dismissal message and exits with 126, which is read as a
  // cancellation rather than a failure.
  install_fake_tool_sequence("pkexec", {{"", "Error executing command as another user: Request dismissed\n", 126}});

  const Outcome out = uninstall(deb, {leftover.string()}, "deb");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value, "Action annulée.");
  // Through pkexec the removal is an apt-get call with -y after remove, in a different order from
  // pkcon's.
  EXPECT_EQ(fake_tool_calls("pkexec"), (Calls{{"apt-get", "remove", "-y", "vim"}}));
  EXPECT_TRUE(fs::exists(leftover / "x"));  // nothing goes to the Trash unless the package went
}

TEST(LinuxUninstall, CancelledAuthorisationsAndMissingToolsInWords) {
  const fs::path deb = scratch_dir("usr") / "vim.desktop";
  write_text(deb, "[Desktop Entry]\nName=Vim\n");
  const fs::path flat = scratch_dir("f") / "org.videolan.VLC.desktop";
  write_text(flat, "[Desktop Entry]\nX-Flatpak=org.videolan.VLC\n");
  install_fake_tool("dpkg-query", "vim: " + deb.string() + "\n");
  // Each recorder fails once: pkcon with a failed-authentication message and status 1, flatpak
  // with "not allowed for user"; both are reported as a cancellation.
  install_fake_tool_sequence("pkcon", {{"Fatal error: Failed to obtain authentication.\n", "", 1}});
  install_fake_tool_sequence("flatpak", {{"", "error: Flatpak system operation Uninstall not allowed for user\n", 1}});
  EXPECT_EQ(uninstall(deb, {}, "deb").value, "Action annulée.");
  EXPECT_EQ(uninstall(flat, {}, "flatpak-system").value, "Action annulée.");

  tools_absent();
  // Deleting the recorders leaves pkcon and flatpak nowhere to be found, so each kind reports its
  // missing tool.
  for (const char* gone : {"pkcon", "flatpak"}) fs::remove(fake_bin_dir() / gone);
  install_fake_tool("dpkg-query", "vim: " + deb.string() + "\n");
  const fs::path snap = scratch_dir("s") / "spotify_spotify.desktop";
  write_text(snap, "[Desktop Entry]\n");
  // Each missing tool is named with the Debian package that provides it; for a deb both pkcon and
  // pkexec must be absent.
  const std::vector<std::pair<Outcome, std::string>> said = {
      {uninstall(deb, {}, "deb"),
       "Neither pkcon nor pkexec was found: Vornix hands the removal of a Debian package to PackageKit (Debian "
       "package packagekit-tools) or to pkexec (Debian package pkexec)."},
      {uninstall(flat, {}, "flatpak-user"),
       "flatpak was not found: it is needed to remove a Flatpak application (Debian package flatpak)."},
      {uninstall(snap, {}, "snap"), "snap was not found: it is needed to remove a snap (Debian package snapd)."},
  };
  for (const auto& [out, words] : said) {
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.value, words);
  }
}

// The leftover is a link from .config into Documents; it is resolved and refused before the
// AppImage is moved or flatpak is called.
TEST(LinuxUninstall, ALeftoverLinkingOutsideRefusesEverythingBeforeAnythingRuns) {
  const fs::path h = test_home();
  write_text(h / "Documents/notes.txt", "mine");
  fs::create_directories(h / ".config");
  fs::create_symlink(h / "Documents", h / ".config/Notely");
  const fs::path app = h / "Applications/Notely.AppImage";
  write_text(app, "ELF");
  const fs::path flat = h / ".local/share/flatpak/exports/share/applications/org.gimp.GIMP.desktop";
  write_text(flat, "[Desktop Entry]\nX-Flatpak=org.gimp.GIMP\n");
  install_fake_tool("flatpak");

  // The refusal names the resolved target, so the home is canonicalised in case its own path runs
  // through a link.
  const std::string refusal = "Refused: path is not within any whitelisted location: " + (fs::canonical(h) / "Documents").string();
  const Outcome image = uninstall(app, {(h / ".config/Notely").string()}, "appimage");
  EXPECT_FALSE(image.ok);
  EXPECT_EQ(image.value, refusal);
  // Refusing the leftover also keeps the application itself in place.
  EXPECT_TRUE(fs::exists(app));

  const Outcome flatpak = uninstall(flat, {(h / ".config/Notely").string()}, "flatpak-user");
  EXPECT_FALSE(flatpak.ok);
  EXPECT_EQ(flatpak.value, refusal);
  EXPECT_TRUE(fake_tool_calls("flatpak").empty());  // the package system was never asked
  EXPECT_TRUE(fs::exists(h / "Documents/notes.txt"));
}

// An AppImage has no package tool: the file and its menu entry are moved to the Trash and reported
// in that order, application first.
TEST(LinuxUninstall, AnAppImageGoesToTheTrashWithItsEntryAndAnOddKindIsRefused) {
  const fs::path h = test_home();
  const fs::path app = h / "Applications/Notely.AppImage";
  write_text(app, "ELF");
  const fs::path menu = h / ".local/share/applications/notely.desktop";
  write_text(menu, "[Desktop Entry]\nExec=" + app.string() + "\n");
  const Outcome out = uninstall(app, {menu.string()}, "appimage");
  ASSERT_TRUE(out.ok) << out.value.dump();
  EXPECT_EQ(out.value, Json::array({app.string(), menu.string()}));
  EXPECT_TRUE(fs::exists(home_trash_files() / "Notely.AppImage"));

  // Any kind outside the handled set is refused by name before anything is touched.
  const Outcome odd = uninstall(menu, {}, "rpm");
  EXPECT_FALSE(odd.ok);
  EXPECT_EQ(odd.value, "Refused: unknown kind of application: rpm");
}

}  // namespace
}  // namespace vornix
