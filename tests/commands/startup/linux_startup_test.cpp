/*
 * Exercises the Linux startup commands against a scratch root and the test home, so system
 * autostart entries and systemd user units can be planted under known paths. StartupHome derives
 * every folder from linux_startup_places. The list and set helpers route each call through
 * call_command with Platform::Linux and that root. The tests pin the merged listing of entries and
 * units, the byte-level edits that hide and unhide an entry, and the user copy that shadows a
 * system entry. They also pin the refusals and the argument vectors handed to an installed
 * systemctl whose calls are recorded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "commands/startup/autostart_edit.hpp"
#include "commands/startup/linux_startup_list.hpp"
#include "commands/startup/linux_startup_switch.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using testing::read_text;
using testing::test_home;
using testing::write_text;
using Argv = std::vector<std::string>;

// A home with its autostart entries and user units, and a folder standing in for "/".
struct StartupHome {
  // The same root goes to linux_startup_places and to every command call, so paths such as
  // usr/share/applications and usr/lib/systemd/user resolve inside it.
  fs::path root = testing::scratch_dir("root");
  LinuxStartupPlaces places = linux_startup_places(test_home(), root);
  // user, system and unit only join a file name onto the matching folder; they create nothing.
  fs::path user(const std::string& n) const { return places.autostart_user / n; }
  fs::path system(const std::string& n) const { return places.autostart_system / n; }
  fs::path unit(const std::string& n) const { return places.units_user / n; }
};

// Listing takes no arguments, hence the empty object.
Outcome list(const StartupHome& h) { return call_command("list_startup_items", Json::object(), Platform::Linux, h.root); }
// The id carries its kind as a prefix, "autostart:" or "unit:", followed by the file name.
Outcome set(const StartupHome& h, const std::string& id, bool enabled) {
  return call_command("set_startup_enabled", {{"id", id}, {"enabled", enabled}}, Platform::Linux, h.root);
}

// lstat reads the link itself rather than its target; st starts zeroed, so a path lstat cannot
// read yields 0.
std::time_t mtime_of(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mtime;
}

TEST(LinuxStartupList, UserEntriesOverrideSystemOnesThenUnitsFromTheirFiles) {
  StartupHome h;
  write_text(h.system("alpha.desktop"), "[Desktop Entry]\nName=Alpha\nExec=alpha --daemon\nOnlyShowIn=GNOME;XFCE;\n");
  write_text(h.user("alpha.desktop"), "[Desktop Entry]\nName=Alpha (mine)\nExec=alpha\nHidden=true\n");
  write_text(h.system("beta.desktop"), "[Desktop Entry]\nName=beta\nExec=beta\nNotShowIn=KDE;\n");
  write_text(h.user("chat.desktop"),
             "[Desktop Entry]\nName=Chat\nName[fr]=Discussion\nExec=flatpak run org.x.Chat\nX-Flatpak=org.x.Chat\n"
             "X-GNOME-Autostart-enabled=false\n");
  write_text(h.user("notes.txt"), "[Desktop Entry]\nName=Not an entry\n");
  write_text(h.user("broken.desktop"), "no group here\n");
  // A link to a package's entry: listed and switchable, but not the user's to trash.
  write_text(h.root / "usr/share/applications/editor.desktop", "[Desktop Entry]\nName=Editor\nExec=editor\n");
  fs::create_directories(h.places.autostart_user);
  // The link lives in the user folder but targets a package file, and the expected record marks it
  // system false and removable false.
  fs::create_symlink(h.root / "usr/share/applications/editor.desktop", h.user("editor.desktop"));
  // The backslash continues ExecStart onto the next line; the expected detail joins both parts
  // into one command.
  write_text(h.unit("sync.service"), "[Unit]\nDescription=Sync files\n\n[Service]\nExecStart=/usr/bin/sync-it \\\n  --all\n");
  write_text(h.unit("backup.timer"), "[Unit]\n[Timer]\nOnCalendar=daily\n");
  write_text(h.root / "usr/lib/systemd/user/pipewire.service", "[Unit]\nDescription=PipeWire\n[Service]\nExecStart=/usr/bin/pipewire\n");
  write_text(h.root / "usr/lib/systemd/user/unlinked.service", "[Unit]\nDescription=Not enabled\n");
  fs::create_directories(h.unit("default.target.wants"));
  // A relative target resolves against default.target.wants and reaches the user's own
  // sync.service.
  fs::create_symlink("../sync.service", h.unit("default.target.wants/sync.service"));
  // The absolute target is read under the scratch root, which is why pipewire is listed from
  // usr/lib/systemd/user there with system true.
  fs::create_symlink("/usr/lib/systemd/user/pipewire.service", h.unit("default.target.wants/pipewire.service"));
  // Made from an autostart entry by systemd's generator: the entry is listed already.
  fs::create_symlink("/run/x", h.unit("default.target.wants/app-chat@autostart.service"));

  const Outcome out = list(h);
  ASSERT_TRUE(out.ok) << out.value;
  const Json want = Json::parse(R"json([
    {"id":"autostart:alpha.desktop","name":"Alpha (mine)","kind":"login-item","path":"ALPHA","enabled":false,
     "detail":"alpha","displayName":"Alpha (mine)","appPath":null,"system":true,"removable":false,
     "onlyShowIn":[],"notShowIn":[],"flatpak":null},
    {"id":"autostart:beta.desktop","name":"beta","kind":"login-item","path":"BETA","enabled":true,
     "detail":"beta","displayName":"beta","appPath":null,"system":true,"removable":false,
     "onlyShowIn":[],"notShowIn":["KDE"],"flatpak":null},
    {"id":"autostart:broken.desktop","name":"broken.desktop","kind":"login-item","path":"BROKEN","enabled":true,
     "detail":null,"displayName":"Broken","appPath":null,"system":false,"removable":true,
     "onlyShowIn":[],"notShowIn":[],"flatpak":null},
    {"id":"autostart:chat.desktop","name":"Chat","kind":"login-item","path":"CHAT","enabled":false,
     "detail":"flatpak run org.x.Chat","displayName":"Chat","appPath":null,"system":false,"removable":true,
     "onlyShowIn":[],"notShowIn":[],"flatpak":"org.x.Chat"},
    {"id":"autostart:editor.desktop","name":"Editor","kind":"login-item","path":"EDITOR","enabled":true,
     "detail":"editor","displayName":"Editor","appPath":null,"system":false,"removable":false,
     "onlyShowIn":[],"notShowIn":[],"flatpak":null},
    {"id":"unit:backup.timer","name":"backup.timer","kind":"launch-agent","path":"BACKUP","enabled":false,
     "detail":null,"displayName":"Backup","appPath":null,"system":false,"removable":true,
     "onlyShowIn":[],"notShowIn":[],"flatpak":null},
    {"id":"unit:pipewire.service","name":"pipewire.service","kind":"launch-agent","path":"PIPEWIRE","enabled":true,
     "detail":"/usr/bin/pipewire","displayName":"PipeWire","appPath":null,"system":true,"removable":false,
     "onlyShowIn":[],"notShowIn":[],"flatpak":null},
    {"id":"unit:sync.service","name":"sync.service","kind":"launch-agent","path":"SYNC","enabled":true,
     "detail":"/usr/bin/sync-it  --all","displayName":"Sync files","appPath":null,"system":false,"removable":false,
     "onlyShowIn":[],"notShowIn":[],"flatpak":null}])json");
  // The expected records hold upper-case marker strings; each is swapped for the real path dumped
  // as a JSON string, so quoting and escaping match the command's output.
  std::string text = want.dump();
  for (const auto& [mark, path] : std::vector<std::pair<std::string, fs::path>>{
           {"ALPHA", h.user("alpha.desktop")},   {"BETA", h.system("beta.desktop")},
           {"BROKEN", h.user("broken.desktop")}, {"CHAT", h.user("chat.desktop")},
           {"EDITOR", h.user("editor.desktop")},
           {"BACKUP", h.unit("backup.timer")},   {"PIPEWIRE", h.root / "usr/lib/systemd/user/pipewire.service"},
           {"SYNC", h.unit("sync.service")}})
    text.replace(text.find("\"" + mark + "\""), mark.size() + 2, Json(path.string()).dump());
  // Comparing dumped text rather than Json values also pins the key order of every record.
  EXPECT_EQ(out.value.dump(), text);
}

TEST(LinuxStartupSwitch, HiddenRoundTripLeavesTheRestOfTheFileByteIdentical) {
  // The texts cover a comment line and a second group, CRLF endings, a last line with no newline,
  // and a bare group header with no newline at all.
  const std::vector<std::string> texts = {
      "# Written by hand\n[Desktop Entry]\nType=Application\nName=Tool\nName[fr]=Outil\nExec=tool %U\n\n[Desktop Action x]\nExec=x\n",
      "[Desktop Entry]\r\nName=Crlf\r\nExec=crlf\r\n",
      "[Desktop Entry]\nName=No final newline\nExec=tool",
      "[Desktop Entry]",
  };
  for (const std::string& original : texts) {
    StartupHome h;
    const fs::path entry = h.user("tool.desktop");
    write_text(entry, original);
    const Outcome off = set(h, "autostart:tool.desktop", false);
    ASSERT_TRUE(off.ok) << off.value;
    EXPECT_EQ(off.value["enabled"], false);
    const std::string hidden = read_text(entry);
    EXPECT_NE(hidden.find("Hidden=true"), std::string::npos) << hidden;
    // Hiding adds exactly the 12 bytes of "Hidden=true\n"; a file ending in the header's ']' also
    // gains the newline that closes the header, so 15 bytes become 28.
    EXPECT_EQ(hidden.size(), original.size() + std::string("Hidden=true\n").size() + (original.back() == ']' ? 1 : 0));
    const Outcome on = set(h, "autostart:tool.desktop", true);
    ASSERT_TRUE(on.ok) << on.value;
    EXPECT_EQ(on.value["enabled"], true);
    // That added newline stays after unhiding, so only the other texts must come back byte for
    // byte.
    if (original.back() != ']') {
      EXPECT_EQ(read_text(entry), original);
    }
    // The user folder is derived from test_home, which every iteration shares, so it is cleared
    // before the next text is written.
    fs::remove_all(h.places.autostart_user);
  }
}

TEST(LinuxStartupSwitch, SystemEntryGoesOffThroughAUserCopyAndBackOn) {
  StartupHome h;
  const std::string system_text = "[Desktop Entry]\nType=Application\nName=Spell\nExec=/usr/bin/spell\n";
  write_text(h.system("spell.desktop"), system_text);
  // Recorded before switching so the end of the test can show the system file was never rewritten,
  // not even with identical content.
  const auto system_mtime = mtime_of(h.system("spell.desktop"));

  const Outcome off = set(h, "autostart:spell.desktop", false);
  ASSERT_TRUE(off.ok) << off.value;
  EXPECT_EQ(off.value["enabled"], false);
  EXPECT_EQ(off.value["path"], h.user("spell.desktop").string());
  // The copy is the system text with Hidden=true inserted right after the group header, not
  // appended at the end.
  EXPECT_EQ(read_text(h.user("spell.desktop")), "[Desktop Entry]\nHidden=true\nType=Application\nName=Spell\nExec=/usr/bin/spell\n");
  const Outcome listed = list(h);
  ASSERT_TRUE(listed.ok);
  EXPECT_EQ(listed.value[0]["enabled"], false);

  const Outcome on = set(h, "autostart:spell.desktop", true);
  ASSERT_TRUE(on.ok) << on.value;
  EXPECT_EQ(on.value["enabled"], true);
  EXPECT_EQ(on.value["path"], h.system("spell.desktop").string());
  // symlink_status makes even a dangling link count, so the user copy must be gone entirely for
  // the system entry to be back in force.
  EXPECT_FALSE(fs::exists(fs::symlink_status(h.user("spell.desktop"))));
  EXPECT_EQ(read_text(h.system("spell.desktop")), system_text);
  EXPECT_EQ(mtime_of(h.system("spell.desktop")), system_mtime);

  // A user's link to the system entry, switched to the state it is in: nothing changes.
  fs::create_symlink(h.system("spell.desktop"), h.user("spell.desktop"));
  // Switching on an entry that is already on leaves the link in place rather than replacing it.
  ASSERT_TRUE(set(h, "autostart:spell.desktop", true).ok);
  EXPECT_TRUE(fs::is_symlink(h.user("spell.desktop")));
  // Switched off, the link gives way to a copy; the system's file stays as it was.
  ASSERT_TRUE(set(h, "autostart:spell.desktop", false).ok);
  // Writing through the link would alter the system file, so switching off replaces the link with
  // a real file holding the hidden copy.
  EXPECT_FALSE(fs::is_symlink(h.user("spell.desktop")));
  EXPECT_EQ(read_text(h.system("spell.desktop")), system_text);
}

TEST(LinuxStartupSwitch, SwitchingOnUndoesEveryWayAnEntryIsOff) {
  struct Case {
    std::string before, after;
  };
  const std::vector<Case> cases = {
      {"[Desktop Entry]\nExec=a\nX-GNOME-Autostart-enabled=false\n", "[Desktop Entry]\nExec=a\nX-GNOME-Autostart-enabled=true\n"},
      {"[Desktop Entry]\nHidden=true\nExec=a\nHidden=true\n", "[Desktop Entry]\nExec=a\n"},
      // Another group's keys are not the entry's.
      {"[Desktop Entry]\nExec=a\nHidden=true\n[Other]\nHidden=true\n", "[Desktop Entry]\nExec=a\n[Other]\nHidden=true\n"},
  };
  // switched_on_text flips X-GNOME-Autostart-enabled=false to true in place, but drops every
  // Hidden=true line of the group, duplicates included.
  for (const auto& c : cases) EXPECT_EQ(switched_on_text(c.before), c.after) << c.before;
  // switched_off_text rewrites an existing Hidden=false in place rather than adding a second
  // Hidden key.
  EXPECT_EQ(switched_off_text("[Desktop Entry]\nHidden=false\nExec=a\n"), "[Desktop Entry]\nHidden=true\nExec=a\n");
  // With no [Desktop Entry] group there is nothing to edit, and nullopt comes back instead of a
  // text.
  EXPECT_EQ(switched_off_text("[Other]\nExec=a\n"), std::nullopt);
}

TEST(LinuxStartupSwitch, RefusesNamesOutsideTheFolderAndALinkToTheSystemFolder) {
  StartupHome h;
  write_text(h.system("spell.desktop"), "[Desktop Entry]\nExec=spell\n");
  // A parent step, an empty name, a wrong extension and a bare extension with no stem are each
  // refused.
  for (const std::string id : {"autostart:../x.desktop", "autostart:", "autostart:x.txt", "autostart:.desktop"}) {
    const Outcome out = set(h, id, false);
    EXPECT_FALSE(out.ok) << id;
  }
  // A well-formed name with no file behind it, an unknown prefix, and a unit name starting with
  // '-' all give the same unknown-id message.
  EXPECT_EQ(set(h, "autostart:nothing.desktop", false).value, "Unknown startup item id: autostart:nothing.desktop");
  EXPECT_EQ(set(h, "login:x", false).value, "Unknown startup item id: login:x");
  EXPECT_EQ(set(h, "unit:-x.service", false).value, "Unknown startup item id: unit:-x.service");
  // ~/.config/autostart made a link to the system's folder: nothing is written through it.
  fs::create_directories(h.places.autostart_user.parent_path());
  // With the user folder now a link to the system folder, the user path of spell.desktop is the
  // system file itself.
  fs::create_symlink(h.places.autostart_system, h.places.autostart_user);
  const Outcome out = set(h, "autostart:spell.desktop", false);
  ASSERT_FALSE(out.ok);
  // rfind at position 0 is a starts-with test on the error text.
  EXPECT_EQ(out.value.get<std::string>().rfind("Refused: ", 0), 0u) << out.value;
  EXPECT_EQ(read_text(h.system("spell.desktop")), "[Desktop Entry]\nExec=spell\n");
}

TEST(LinuxStartupSwitch, UnitsAreSwitchedBySystemctlWithArgumentVectors) {
  StartupHome h;
  write_text(h.unit("sync.service"), "[Service]\nExecStart=/usr/bin/sync-it\n");
  install_fake_tool("systemctl");
  EXPECT_TRUE(set(h, "unit:sync.service", true).ok);
  EXPECT_TRUE(set(h, "unit:sync.service", false).ok);
  // Each call is one argument vector: --user, the action, --now and the unit name as its own
  // element, in the order the switches were made.
  EXPECT_EQ(fake_tool_calls("systemctl"), (std::vector<Argv>{{"--user", "enable", "--now", "sync.service"},
                                                            {"--user", "disable", "--now", "sync.service"}}));
  // Only a unit of the list is passed on.
  EXPECT_EQ(set(h, "unit:other.service", true).value, "Unknown startup item id: unit:other.service");
  EXPECT_EQ(fake_tool_calls("systemctl").size(), 2u);
}

TEST(LinuxStartupSwitch, WithoutAUserManagerSwitchingSaysSo) {
  StartupHome h;
  write_text(h.unit("sync.service"), "[Service]\nExecStart=/usr/bin/sync-it\n");
  // install_fake_tool takes stdout, stderr and exit status; here the tool fails as it does when no
  // user bus is reachable.
  install_fake_tool("systemctl", "", "Failed to connect to bus: No medium found\n", 1);
  const Outcome out = set(h, "unit:sync.service", true);
  ASSERT_FALSE(out.ok);
  // That stderr is mapped to the kNoUserManager sentence, completed with the unit's name.
  EXPECT_EQ(out.value, std::string(kNoUserManager) + " in this session, so sync.service can't be switched here.");
  install_fake_tool("systemctl", "", "Unit file sync.service does not exist.\n", 1);
  // Any other failure passes systemctl's stderr through, with its trailing newline trimmed.
  EXPECT_EQ(set(h, "unit:sync.service", true).value, "Unit file sync.service does not exist.");
}

}  // namespace
}  // namespace vornix
