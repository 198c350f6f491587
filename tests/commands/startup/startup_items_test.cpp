/*
 * Covers the macOS startup commands. Login items come from a single osascript run that asks System
 * Events for name and path pairs. Launch agents are read from the agents folder and from the
 * quarantine folder, where disabled ones wait. Switching an agent moves its plist between those
 * folders through quarantine_toggle and calls launchctl unload or load, whose outcome is ignored.
 * A login item can only be switched off, by deleting it through osascript. Tools are installed
 * with install_fake_tool, which records each argument vector, so the tests check results and
 * exactly what was run.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>

#include "commands/startup/startup_list.hpp"
#include "commands/startup/startup_switch.hpp"
#include "platform/app_data.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using testing::test_home;
using testing::write_text;

// Wraps the given dict body in a complete XML property list, so a test writes only the keys it
// cares about.
std::string xml_plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><dict>" +
         body + "</dict></plist>\n";
}

// Writes an agent in binary plist form through libplist, to show the listing reads both formats;
// an empty label leaves the Label key out.
void write_binary_plist(const fs::path& p, const std::string& label, const std::vector<std::string>& args) {
  plist_t dict = plist_new_dict();
  if (!label.empty()) plist_dict_set_item(dict, "Label", plist_new_string(label.c_str()));
  plist_t arr = plist_new_array();
  for (const auto& a : args) plist_array_append_item(arr, plist_new_string(a.c_str()));
  plist_dict_set_item(dict, "ProgramArguments", arr);
  char* bin = nullptr;
  uint32_t len = 0;
  // The buffer is released with std::free once copied; building the string from pointer and length
  // keeps any NUL bytes the binary format holds.
  plist_to_bin(dict, &bin, &len);
  write_text(p, std::string(bin, len));
  std::free(bin);
  plist_free(dict);
}

fs::path agents() { return agents_dir(test_home()); }
fs::path quarantine() { return quarantine_dir(test_home()); }

// Returns a null Json when no record carries the id.
Json find_by_id(const Json& list, const std::string& id) {
  for (const auto& j : list)
    if (j["id"] == id) return j;
  return nullptr;
}

TEST(StartupList, LoginItemsThenAgentsEachSortedWithTheirRecords) {
  // The osascript output mixes CRLF endings, a blank line, a path holding a second tab and a line
  // with no tab. The expected ids and paths show blank lines dropped, the path taken as all text
  // after the first tab, an empty path when there is none, and login items sorted
  // case-insensitively.
  install_fake_tool("osascript", "zeta\t\r\nBeta\t/Applications/Bar Helper.app\r\n\nalpha\t/x\tmore\n\r\nno tab\n");
  write_text(agents() / "com.example.sync.plist", xml_plist("<key>Program</key><string>/usr/bin/sync</string>"));
  write_binary_plist(agents() / "b.plist", "Alpha.tools.SyncHelper", {"/Applications/Foo.app/Contents/MacOS/FooAgent", "-x"});
  write_text(agents() / "upper.PLIST", xml_plist("<key>Label</key><string>local.backup</string>"));
  write_text(agents() / "broken.plist", "<plist><dict><key>Label</key>");
  write_text(agents() / "notes.txt", "x");
  // A file named only ".plist", a folder named dir.plist and a .txt file are not listed, while
  // upper.PLIST with its upper-case extension is.
  write_text(agents() / ".plist", "x");
  fs::create_directories(agents() / "dir.plist");
  // A quarantined agent is listed too, after the active ones, and shows as disabled.
  write_text(quarantine() / "q.plist", xml_plist("<key>Label</key><string>local.tools.indexer</string>"
                                                 "<key>ProgramArguments</key><array/>"));

  auto out = call_command("list_startup_items");
  ASSERT_TRUE(out.ok) << out.value;
  const Json& list = out.value;
  std::vector<std::string> ids;
  for (const auto& j : list) ids.push_back(j["id"]);
  // Login items come before agents; agents in the agents folder are in file-name order, and the
  // quarantined one follows them.
  EXPECT_EQ(ids, (std::vector<std::string>{"login:alpha", "login:Beta", "login:no tab", "login:zeta",
                                           "agent:b.plist", "agent:broken.plist", "agent:com.example.sync.plist",
                                           "agent:upper.PLIST", "agent:q.plist"}));
  // Key order and values of a login item.
  EXPECT_EQ(list[1].dump(), Json::parse(R"({"id":"login:Beta","name":"Beta","kind":"login-item",
      "path":"/Applications/Bar Helper.app","enabled":true,"detail":null,"displayName":"Bar",
      "appPath":"/Applications/Bar Helper.app"})").dump());
  // Only the first tab splits, so the rest of the line, tab included, is the path.
  EXPECT_EQ(list[0]["path"], "/x\tmore");
  EXPECT_EQ(list[2]["path"], "");

  const Json sync = find_by_id(list, "agent:com.example.sync.plist");
  EXPECT_EQ(sync["name"], "com.example.sync.plist");
  // With no Label the name falls back to the file name, and the display name comes from the
  // reverse-domain file name, "Example" here.
  EXPECT_EQ(sync["displayName"], "Example");
  EXPECT_EQ(sync["detail"], "/usr/bin/sync");
  EXPECT_EQ(sync["appPath"], nullptr);
  EXPECT_EQ(sync["path"], (agents() / "com.example.sync.plist").string());

  const Json bin = find_by_id(list, "agent:b.plist");
  // A Label wins over the file name. detail is the first ProgramArguments element, and appPath is
  // its part ending in ".app", which also gives the display name.
  EXPECT_EQ(bin["name"], "Alpha.tools.SyncHelper");
  EXPECT_EQ(bin["detail"], "/Applications/Foo.app/Contents/MacOS/FooAgent");
  EXPECT_EQ(bin["appPath"], "/Applications/Foo.app");
  EXPECT_EQ(bin["displayName"], "Foo");

  const Json broken = find_by_id(list, "agent:broken.plist");
  EXPECT_EQ(broken["name"], "broken.plist");
  // An unparsable plist is still listed under its file name, with no detail.
  EXPECT_EQ(broken["detail"], nullptr);

  const Json q = find_by_id(list, "agent:q.plist");
  EXPECT_EQ(q["enabled"], false);
  // An empty ProgramArguments array gives no detail rather than an empty string.
  EXPECT_EQ(q["detail"], nullptr);
  EXPECT_EQ(q["displayName"], "Indexer");
  EXPECT_EQ(q["path"], (quarantine() / "q.plist").string());
  EXPECT_EQ(find_by_id(list, "agent:upper.PLIST")["displayName"], "Backup");

  const auto calls = fake_tool_calls("osascript");
  ASSERT_EQ(calls.size(), 1u);
  // The whole script travels as one argument after -e, so nothing goes through a shell.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"-e",
                                                "tell application \"System Events\"\n"
                                                "    set out to \"\"\n"
                                                "    repeat with li in login items\n"
                                                "        set out to out & (name of li) & tab & (path of li) & linefeed\n"
                                                "    end repeat\n"
                                                "    return out\n"
                                                "end tell"}));
}

TEST(StartupList, AFailingOrMissingListingScriptGivesNoLoginItems) {
  write_text(agents() / "a.plist", xml_plist(""));
  // osascript prints a login item but exits with 1; the single expected agent shows that a failed
  // run contributes no login items, whatever it printed.
  install_fake_tool("osascript", "ghost\t/x\n", "System Events refused", 1);
  auto out = call_command("list_startup_items");
  ASSERT_TRUE(out.ok);
  ASSERT_EQ(out.value.size(), 1u);
  EXPECT_EQ(out.value[0]["id"], "agent:a.plist");
  // With the tool gone the call cannot be launched at all, and the listing is empty rather than an
  // error.
  fs::remove(testing::fake_bin_dir() / "osascript");
  EXPECT_TRUE(collect_login_items().empty());
}

TEST(StartupList, FailsOnlyWithoutHome) {
  // Only a missing HOME makes listing fail; HOME is restored before any assertion, so a failure
  // here cannot leave later tests without it.
  unsetenv("HOME");
  auto out = call_command("list_startup_items");
  setenv("HOME", test_home().c_str(), 1);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value, "Could not resolve $HOME: environment variable not found");
}

TEST(StartupSwitch, DisableThenEnableAnAgentMovesItAndRunsLaunchctl) {
  install_fake_tool("osascript", "");
  // launchctl exits with status 5 and switching still succeeds, showing its outcome is not
  // checked.
  install_fake_tool("launchctl", "whatever", "launchctl failed", 5);  // outcome is ignored
  write_text(agents() / "com.example.sync.plist", xml_plist("<key>Label</key><string>com.example.sync</string>"));

  auto off = call_command("set_startup_enabled", {{"id", "agent:com.example.sync.plist"}, {"enabled", false}});
  ASSERT_TRUE(off.ok) << off.value;
  EXPECT_EQ(off.value["enabled"], false);
  // Disabling moves the plist into the quarantine folder, and the record's name is the Label read
  // from it.
  EXPECT_EQ(off.value["path"], (quarantine() / "com.example.sync.plist").string());
  EXPECT_EQ(off.value["name"], "com.example.sync");
  EXPECT_FALSE(fs::exists(agents() / "com.example.sync.plist"));

  auto listed = call_command("list_startup_items");
  ASSERT_EQ(listed.value.size(), 1u);
  EXPECT_EQ(listed.value[0]["enabled"], false);
  EXPECT_EQ(listed.value[0]["path"], (quarantine() / "com.example.sync.plist").string());

  auto on = call_command("set_startup_enabled", {{"id", "agent:com.example.sync.plist"}, {"enabled", true}});
  ASSERT_TRUE(on.ok) << on.value;
  EXPECT_EQ(on.value["enabled"], true);
  EXPECT_EQ(on.value["path"], (agents() / "com.example.sync.plist").string());
  // Enabling moves the file back, leaving the quarantine folder empty but still present.
  EXPECT_TRUE(fs::is_empty(quarantine()));

  const auto calls = fake_tool_calls("launchctl");
  ASSERT_EQ(calls.size(), 2u);
  // Both calls name the path in the agents folder, never the quarantine copy.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"unload", (agents() / "com.example.sync.plist").string()}));
  EXPECT_EQ(calls[1], (std::vector<std::string>{"load", (agents() / "com.example.sync.plist").string()}));
}

TEST(StartupSwitch, NeverOverwritesAFileAtTheDestination) {
  write_text(agents() / "dup.plist", "enabled copy");
  write_text(quarantine() / "dup.plist", "quarantined copy");
  // Both folders hold dup.plist, so enabling would overwrite the active copy; it is cancelled and
  // both contents stay as written.
  auto on = call_command("set_startup_enabled", {{"id", "agent:dup.plist"}, {"enabled", true}});
  EXPECT_FALSE(on.ok);
  EXPECT_EQ(on.value, "A file already exists at the destination (" + (agents() / "dup.plist").string() +
                          ") — cancelled to avoid overwriting it.");
  EXPECT_EQ(testing::read_text(agents() / "dup.plist"), "enabled copy");
  EXPECT_EQ(testing::read_text(quarantine() / "dup.plist"), "quarantined copy");

  // A dangling link counts as occupying the destination too.
  fs::remove(agents() / "dup.plist");
  fs::create_symlink("/nonexistent/target", agents() / "dup.plist");
  // quarantine_toggle takes the file name, the folder to move from and the folder to move to; a
  // link whose target is missing still blocks the move, and the source stays.
  EXPECT_FALSE(quarantine_toggle("dup.plist", quarantine(), agents()));
  EXPECT_TRUE(fs::exists(quarantine() / "dup.plist"));

  // A missing source is reported with its full path in the from folder.
  auto missing = quarantine_toggle("gone.plist", agents(), quarantine());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "File not found: " + (agents() / "gone.plist").string());
}

TEST(StartupSwitch, CreateFolderFailureIsReported) {
  write_text(agents() / "a.plist", "x");
  // A file where the quarantine folder's parent should be.
  write_text(app_data_dir_in(test_home()), "not a folder");
  auto r = quarantine_toggle("a.plist", agents(), quarantine());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().rfind("Couldn't create the quarantine folder: ", 0), 0u) << r.error();
  // The failed move leaves the agent where it was.
  EXPECT_TRUE(fs::exists(agents() / "a.plist"));
}

TEST(StartupSwitch, IdAndFileNameRefusals) {
  install_fake_tool("launchctl");
  // Each refusal message is exact. The "agent:" prefix is case-sensitive and needs its colon, and
  // forward and back slashes are both refused. The switch accepts only a lower-case .plist
  // although listing showed upper.PLIST. Enabling a name that passes these checks looks for it in
  // the quarantine folder.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"agent:../x.plist", "Filename refused: ../x.plist"},
      {"agent:notes.txt", "Non-.plist filename refused: notes.txt"},
      {"agent:", "Empty filename."},
      {"foo", "Unknown startup item id: foo"},
      {"agent", "Unknown startup item id: agent"},
      {"Agent:x.plist", "Unknown startup item id: Agent:x.plist"},
      {"agent:a/b.plist", "Filename refused: a/b.plist"},
      {"agent:a\\b.plist", "Filename refused: a\\b.plist"},
      {"agent:x.PLIST", "Non-.plist filename refused: x.PLIST"},
      {"agent:absent.plist", "File not found: " + (quarantine() / "absent.plist").string()},
  };
  for (const auto& [id, want] : cases) {
    auto r = call_command("set_startup_enabled", {{"id", id}, {"enabled", true}});
    EXPECT_FALSE(r.ok) << id;
    EXPECT_EQ(r.value, want) << id;
  }
  // Refused names never reach launchctl, and a failed enable loads nothing.
  EXPECT_TRUE(fake_tool_calls("launchctl").empty());
  EXPECT_FALSE(fs::exists(quarantine()));
}

TEST(StartupSwitch, ANulByteInAnIdIsRefusedAndNothingMoves) {
  install_fake_tool("launchctl");
  install_fake_tool("osascript");
  write_text(agents() / "notes", "not a launch agent");
  // The explicit length keeps the embedded NUL; a name cut at the NUL would be "notes", which
  // exists in the agents folder.
  const std::string id = std::string("agent:notes\0.plist", 18);
  auto r = call_command("set_startup_enabled", {{"id", id}, {"enabled", false}});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.value, "Filename refused: " + std::string("notes\0.plist", 12));
  // The file named notes is untouched, showing the cut name was never used.
  EXPECT_EQ(testing::read_text(agents() / "notes"), "not a launch agent");
  EXPECT_FALSE(fs::exists(quarantine()));
  EXPECT_TRUE(fake_tool_calls("launchctl").empty());
  // A NUL in a login-item name is refused too, before osascript runs.
  auto login = call_command("set_startup_enabled", {{"id", std::string("login:Bar\0Baz", 13)}, {"enabled", false}});
  EXPECT_FALSE(login.ok);
  EXPECT_TRUE(fake_tool_calls("osascript").empty());
}

TEST(StartupSwitch, TheQuarantineLivesWithOurOtherDataAndTheOldPlaceIsStillFound) {
  install_fake_tool("launchctl");
  install_fake_tool("osascript");
  // The current quarantine sits under the app data folder, and legacy_quarantine_dir names the
  // older place, which the listing still scans.
  EXPECT_EQ(quarantine(), app_data_dir_in(test_home()) / "quarantine/launch-agents");
  const fs::path legacy = legacy_quarantine_dir(test_home());
  EXPECT_EQ(legacy, test_home() / "Library/Application Support/app.vornix/quarantine/launch-agents");
  write_text(legacy / "old.plist", xml_plist("<key>Label</key><string>old</string>"));
  auto listed = call_command("list_startup_items");
  ASSERT_EQ(listed.value.size(), 1u);
  EXPECT_EQ(listed.value[0]["enabled"], false);
  EXPECT_EQ(listed.value[0]["path"], (legacy / "old.plist").string());
  // Enabling an agent found in the old place moves it into the agents folder, and disabling it
  // again uses the current quarantine.
  auto on = call_command("set_startup_enabled", {{"id", "agent:old.plist"}, {"enabled", true}});
  ASSERT_TRUE(on.ok) << on.value;
  EXPECT_EQ(on.value["path"], (agents() / "old.plist").string());
  EXPECT_FALSE(fs::exists(legacy / "old.plist"));
  auto off = call_command("set_startup_enabled", {{"id", "agent:old.plist"}, {"enabled", false}});
  ASSERT_TRUE(off.ok) << off.value;
  EXPECT_EQ(off.value["path"], (quarantine() / "old.plist").string());
}

TEST(StartupSwitch, LoginItems) {
  struct Case {
    testing::FakeReply reply;
    std::string want;  // empty: success
  };
  // Each case gives the one reply osascript returns: success, the -128 cancellation code mapped to
  // a French message, other stderr trimmed of surrounding whitespace, and whitespace-only stderr
  // replaced by a fixed message.
  const std::vector<Case> cases = {
      {{"", "", 0}, ""},
      {{"", "execution error: User canceled. (-128)\n", 1}, "Action annulée."},
      {{"", "  \n System Events got an error: nope \n", 1}, "System Events got an error: nope"},
      {{"", " \n\t", 1}, "Couldn't remove the login item."},
  };
  for (const auto& c : cases) {
    testing::install_fake_tool_sequence("osascript", {c.reply});
    auto r = call_command("set_startup_enabled", {{"id", "login:Bar Helper"}, {"enabled", false}});
    if (c.want.empty()) {
      ASSERT_TRUE(r.ok) << r.value;
      // The record after a delete carries only what the id gives: an empty path, no appPath, and
      // "Bar" as the display name.
      EXPECT_EQ(r.value.dump(), Json::parse(R"({"id":"login:Bar Helper","name":"Bar Helper","kind":"login-item",
          "path":"","enabled":false,"detail":null,"displayName":"Bar","appPath":null})").dump());
    } else {
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.value, c.want);
    }
  }
  const auto calls = fake_tool_calls("osascript");
  // One osascript run per case, with no retries.
  ASSERT_EQ(calls.size(), cases.size());
  // The name sits between double quotes inside the script.
  EXPECT_EQ(calls[0], (std::vector<std::string>{
                          "-e", "tell application \"System Events\" to delete login item \"Bar Helper\""}));
}

TEST(StartupSwitch, LoginItemRefusalsRunNothing) {
  install_fake_tool("osascript");
  // A double quote would end the quoted name in the script and a backslash would escape within it,
  // so both are refused with the name echoed back.
  auto quote = call_command("set_startup_enabled", {{"id", "login:Evil\" & do shell script \"id"}, {"enabled", false}});
  EXPECT_EQ(quote.value, "Unsupported name (special characters): Evil\" & do shell script \"id");
  auto slash = call_command("set_startup_enabled", {{"id", "login:a\\b"}, {"enabled", false}});
  EXPECT_EQ(slash.value, "Unsupported name (special characters): a\\b");
  // Switching a login item on is not supported and gets a French instruction instead.
  auto enable = call_command("set_startup_enabled", {{"id", "login:Bar"}, {"enabled", true}});
  EXPECT_EQ(enable.value,
            "Réactivation impossible automatiquement : rajoutez l'app dans Réglages Système › Général › Ouverture.");
  // None of the three requests runs osascript.
  EXPECT_TRUE(fake_tool_calls("osascript").empty());
}

TEST(StartupSwitch, MissingOsascriptIsReported) {
  // No fake osascript, and none exists here.
  auto r = delete_login_item("Bar");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Couldn't launch osascript: No such file or directory (os error 2)");
}

}  // namespace
}  // namespace vornix
