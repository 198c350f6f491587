/*
 * Tests the macOS tweaks table and its read and write paths, using fake defaults, killall and
 * chflags tools. read_raw trims the printed value and treats a failing read as absent. value_is_on
 * then judges the text by tweak kind: boolean, screenshot type string or near-zero float.
 * set_tweak writes the on or off value, restarts the owning process with killall, then reads back
 * and reports that value. Missing tools, failed writes, unknown ids and an unset HOME come back as
 * worded errors.
 */
#include <gtest/gtest.h>

#include "commands/tweaks/tweak_state.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::call_command;
using testing::FakeReply;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using testing::install_fake_tool_sequence;
using Argv = std::vector<std::string>;

// Failing status for a never-set key, so read_raw yields nullopt.
const FakeReply kAbsent{"", "The domain/default pair of (x, y) does not exist\n", 1};

TEST(Tweaks, ListReadsEveryTweakInTableOrder) {
  fs::create_directories(testing::test_home() / "Library");
  // One reply per defaults read, in table order. finder-show-library makes no defaults call and
  // reads on here because the Library folder exists.
  install_fake_tool_sequence("defaults", {
                                             {"JPG\n", "", 0},          // screenshot-jpg: ASCII case ignored
                                             kAbsent,                   // screenshot-no-shadow: absent key
                                             {"YES\n", "", 0},          // finder-hidden-files
                                             {"2\n", "", 0},            // finder-all-extensions: not a boolean
                                             {" 1 \n", "", 0},          // finder-path-in-title
                                             {"true", "", 0},           // dock-autohide
                                             {"0.0000000001\n", "", 0}, // dock-instant: within 1e-9 of 0
                                             {"No\n", "", 0},           // dock-active-only
                                             {"0\n", "", 0},            // no-window-animations: on means false
                                             {"TRUE\n", "", 0},         // expand-save-dialog
                                             {"1\n", "", 0},            // key-repeat: on means false
                                         });
  auto out = call_command("list_tweaks");
  ASSERT_TRUE(out.ok) << out.value;
  const Json want = Json::parse(R"([
    {"id":"screenshot-jpg","group":"screenshots","enabled":true},
    {"id":"screenshot-no-shadow","group":"screenshots","enabled":false},
    {"id":"finder-hidden-files","group":"finder","enabled":true},
    {"id":"finder-all-extensions","group":"finder","enabled":false},
    {"id":"finder-path-in-title","group":"finder","enabled":true},
    {"id":"finder-show-library","group":"finder","enabled":true},
    {"id":"dock-autohide","group":"dock","enabled":true},
    {"id":"dock-instant","group":"dock","enabled":true},
    {"id":"dock-active-only","group":"dock","enabled":false},
    {"id":"no-window-animations","group":"general","enabled":true},
    {"id":"expand-save-dialog","group":"general","enabled":true},
    {"id":"key-repeat","group":"general","enabled":false}])");
  EXPECT_EQ(out.value.dump(), want.dump());
  const auto calls = fake_tool_calls("defaults");
  // Eleven reads for twelve tweaks. Indexes 3, 6 and 10 check domain and key for sample entries.
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls[0], (Argv{"read", "com.apple.screencapture", "type"}));
  EXPECT_EQ(calls[3], (Argv{"read", "NSGlobalDomain", "AppleShowAllExtensions"}));
  EXPECT_EQ(calls[6], (Argv{"read", "com.apple.dock", "autohide-delay"}));
  EXPECT_EQ(calls[10], (Argv{"read", "NSGlobalDomain", "ApplePressAndHoldEnabled"}));
}

// With no tool every read is absent, and absent is never on.
TEST(Tweaks, EverythingReadsOffWithoutTheTools) {
  // No defaults tool at all, and no Library folder in HOME.
  for (const auto& s : list_tweaks()) EXPECT_FALSE(s.enabled) << s.id;
}

TEST(Tweaks, ReadRules) {
  const TweakDef& hidden = *find_tweak("finder-hidden-files");
  const TweakDef& animations = *find_tweak("no-window-animations");  // on means false
  const TweakDef& jpg = *find_tweak("screenshot-jpg");
  const TweakDef& instant = *find_tweak("dock-instant");
  const std::optional<std::string> absent;
  // Booleans accept YES, TRUE or 1 in any case and reject other numbers or empty text. An inverted
  // tweak is on for a false reading, e.g. animations "0" or "no". jpg matches in any ASCII case
  // but not jpeg. dock-instant is on within 1e-9 of zero: -9.9e-10 is on, 2e-9 is off. Hex, nan,
  // doubled signs or two numbers are off.
  const std::vector<std::tuple<const TweakDef*, std::optional<std::string>, bool>> cases = {
      {&hidden, "YES", true},      {&hidden, "2", false},        {&hidden, absent, false},   {&hidden, "", false},
      {&hidden, "false", false},   {&hidden, "True", true},      {&animations, "0", true},   {&animations, "no", true},
      {&animations, "2", false},   {&animations, absent, false}, {&jpg, "JPG", true},        {&jpg, "jpg", true},
      {&jpg, "jpeg", false},       {&jpg, absent, false},        {&jpg, "png", false},       {&instant, "0", true},
      {&instant, "0.0", true},     {&instant, "-0", true},       {&instant, "+0", true},     {&instant, "1e-10", true},
      {&instant, "-9.9e-10", true}, {&instant, "2e-9", false},   {&instant, "0.5", false},   {&instant, "abc", false},
      {&instant, "", false},       {&instant, "nan", false},     {&instant, "0x0", false},   {&instant, "0 0", false},
      {&instant, "++0", false},    {&instant, absent, false},
  };
  for (const auto& [def, raw, want] : cases) EXPECT_EQ(value_is_on(*def, raw), want) << def->id << " " << raw.value_or("<absent>");
  // parse_defaults_bool trims spaces and gives nullopt for "2".
  EXPECT_EQ(parse_defaults_number("1e-10"), 1e-10);
  EXPECT_EQ(parse_defaults_bool(" Yes "), true);
  EXPECT_EQ(parse_defaults_bool("2"), std::nullopt);
}

TEST(Tweaks, ReadRawTrimsAndTreatsFailureAsAbsent) {
  install_fake_tool_sequence("defaults", {{"  JPG \n", "", 0}, kAbsent});
  // Spaces and the newline are stripped; the second, failing read gives nullopt rather than an
  // error.
  EXPECT_EQ(read_raw("com.apple.screencapture", "type"), "JPG");
  EXPECT_EQ(read_raw("com.apple.screencapture", "type"), std::nullopt);
  EXPECT_EQ(fake_tool_calls("defaults")[0], (Argv{"read", "com.apple.screencapture", "type"}));
}

TEST(Tweaks, SetWritesTheOnOrOffValueRestartsAndReadsBack) {
  struct Case {
    std::string id;
    bool enabled;
    Argv write;
    std::string readback;  // what the read after the change prints
    bool want;
    std::vector<Argv> killall;
  };
  // Each case expects exactly one write, then one read. The reported state comes from the
  // read-back text, e.g. dock-autohide reading "0" reports off. Global-domain tweaks restart
  // nothing, and inverted tweaks write false to switch on.
  const std::vector<Case> cases = {
      {"finder-hidden-files", true, {"write", "com.apple.finder", "AppleShowAllFiles", "-bool", "true"}, "1", true,
       {{"Finder"}}},
      {"finder-hidden-files", false, {"write", "com.apple.finder", "AppleShowAllFiles", "-bool", "false"}, "0", false,
       {{"Finder"}}},
      {"no-window-animations", true,
       {"write", "NSGlobalDomain", "NSAutomaticWindowAnimationsEnabled", "-bool", "false"}, "0", true, {}},
      {"key-repeat", false, {"write", "NSGlobalDomain", "ApplePressAndHoldEnabled", "-bool", "true"}, "1", false, {}},
      {"screenshot-jpg", true, {"write", "com.apple.screencapture", "type", "jpg"}, "jpg", true, {{"SystemUIServer"}}},
      {"screenshot-jpg", false, {"write", "com.apple.screencapture", "type", "png"}, "png", false, {{"SystemUIServer"}}},
      {"dock-instant", true, {"write", "com.apple.dock", "autohide-delay", "-float", "0"}, "0", true, {{"Dock"}}},
      // The write succeeded but the system reads back another value: that is what is reported.
      {"dock-autohide", true, {"write", "com.apple.dock", "autohide", "-bool", "true"}, "0", false, {{"Dock"}}},
  };
  for (const auto& c : cases) {
    // Recorders are cleared each round, so calls reflect this case alone.
    fs::remove(testing::fake_bin_dir() / "defaults.calls");
    fs::remove(testing::fake_bin_dir() / "killall.calls");
    // The first reply answers the write, the second the read-back.
    install_fake_tool_sequence("defaults", {{"", "", 0}, {c.readback, "", 0}});
    install_fake_tool("killall");
    auto out = call_command("set_tweak", {{"id", c.id}, {"enabled", c.enabled}});
    ASSERT_TRUE(out.ok) << c.id << out.value;
    EXPECT_EQ(out.value, (Json{{"id", c.id}, {"group", find_tweak(c.id)->group}, {"enabled", c.want}})) << c.id;
    const auto calls = fake_tool_calls("defaults");
    ASSERT_EQ(calls.size(), 2u) << c.id;
    EXPECT_EQ(calls[0], c.write) << c.id;
    EXPECT_EQ(calls[1][0], "read");
    EXPECT_EQ(fake_tool_calls("killall"), c.killall) << c.id;
  }
}

// Off deletes the key instead of writing a value. A failing delete is ignored, Dock still
// restarts, and the absent read-back reports off.
TEST(Tweaks, DisablingInstantDockDeletesTheKeyAndIgnoresFailure) {
  install_fake_tool_sequence("defaults", {{"", "no such key", 1}, kAbsent});
  install_fake_tool("killall");
  auto out = call_command("set_tweak", {{"id", "dock-instant"}, {"enabled", false}});
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(out.value["enabled"], false);
  EXPECT_EQ(fake_tool_calls("defaults")[0], (Argv{"delete", "com.apple.dock", "autohide-delay"}));
  EXPECT_EQ(fake_tool_calls("killall"), (std::vector<Argv>{{"Dock"}}));
}

// Runs chflags nohidden on $HOME/Library to switch on and hidden to switch off, ignoring its
// status, and restarts Finder each time.
TEST(Tweaks, LibraryVisibilityUsesChflags) {
  fs::create_directories(testing::test_home() / "Library");
  install_fake_tool("chflags", "", "ignored", 1);  // the exit status is not checked
  install_fake_tool("killall");
  auto on = call_command("set_tweak", {{"id", "finder-show-library"}, {"enabled", true}});
  ASSERT_TRUE(on.ok) << on.value;
  EXPECT_EQ(on.value["enabled"], true);
  auto off = call_command("set_tweak", {{"id", "finder-show-library"}, {"enabled", false}});
  ASSERT_TRUE(off.ok) << off.value;
  const std::string lib = (testing::test_home() / "Library").string();
  EXPECT_EQ(fake_tool_calls("chflags"), (std::vector<Argv>{{"nohidden", lib}, {"hidden", lib}}));
  EXPECT_EQ(fake_tool_calls("killall"), (std::vector<Argv>{{"Finder"}, {"Finder"}}));
}

TEST(Tweaks, Failures) {
  install_fake_tool("killall");
  // Unknown ids, a group name among them, run nothing.
  for (const std::string id : {"dock", "Dock-autohide", ""}) {
    auto r = call_command("set_tweak", {{"id", id}, {"enabled", true}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.value, "Ajustement inconnu : " + id);
  }
  // No defaults tool at all.
  auto missing = call_command("set_tweak", {{"id", "dock-autohide"}, {"enabled", true}});
  // A tool that cannot be launched is reported with the OS error text and code.
  EXPECT_EQ(missing.value, "`defaults` a échoué : No such file or directory (os error 2)");
  auto no_chflags = call_command("set_tweak", {{"id", "finder-show-library"}, {"enabled", true}});
  EXPECT_EQ(no_chflags.value, "`chflags` a échoué : No such file or directory (os error 2)");
  // A write that fails restarts nothing.
  install_fake_tool("defaults", "", "write failed", 1);
  auto refused = call_command("set_tweak", {{"id", "dock-autohide"}, {"enabled", true}});
  EXPECT_EQ(refused.value, "`defaults` returned an error");
  EXPECT_TRUE(fake_tool_calls("killall").empty());

  // HOME is restored before asserting, so a failure cannot leave it unset for later tests.
  unsetenv("HOME");
  auto no_home = call_command("set_tweak", {{"id", "finder-show-library"}, {"enabled", true}});
  setenv("HOME", testing::test_home().c_str(), 1);
  EXPECT_EQ(no_home.value, "Could not resolve $HOME");
  // A call without enabled is not ok.
  EXPECT_EQ(call_command("set_tweak", {{"id", "dock"}}).ok, false);  // missing argument
}

}  // namespace
}  // namespace vornix
