/*
 * Exercises the Linux tweaks built on gsettings and the GVariant text comparison they rely on.
 * GsettingsEnv points child processes at GLib's keyfile backend under the test HOME and at chosen
 * schema folders, restoring each variable at scope end. The first tests run the real tool through
 * list_tweaks and set_tweak: on writes a value, off resets the key or writes its off value, and
 * each reply reports the state read back. Missing schemas, keys or the tool itself make a tweak
 * unavailable with a reason. A fake tool captures the exact get, set and reset argument vectors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "commands/tweaks/gsettings_tweak.hpp"
#include "commands/tweaks/gvariant_text.hpp"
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

// The child tools' environment for one test, put back afterwards: GLib's keyfile backend in the
// test's HOME (no session bus needed), and the schema folders GLib looks in.
class GsettingsEnv {
 public:
  // Must exist before any child runs, since gsettings reads these variables at start. The schema
  // dir is unset when not given, so an outer value cannot add schemas.
  explicit GsettingsEnv(const std::string& data_dirs, const std::optional<fs::path>& schema_dir = std::nullopt) {
    set("GSETTINGS_BACKEND", "keyfile");
    set("XDG_CONFIG_HOME", (test_home() / ".config").string());
    set("XDG_DATA_DIRS", data_dirs);
    if (schema_dir) set("GSETTINGS_SCHEMA_DIR", schema_dir->string());
    else set("GSETTINGS_SCHEMA_DIR", std::nullopt);
  }
  // Restores each variable to its earlier value, or unsets it if it had none.
  ~GsettingsEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  GsettingsEnv(const GsettingsEnv&) = delete;
  GsettingsEnv& operator=(const GsettingsEnv&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
  // emplace keeps the first saved value if a name is set twice, so the destructor restores what
  // existed before the object.
  void set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
};

// Reads with the real tool and fails the test on a non-zero exit. Strips trailing newlines so
// results compare with the printed form, e.g. "true" or "uint32 30".
std::string gsettings_get(const std::string& schema, const std::string& key) {
  const ProcessOutcome r = run_process({"gsettings", "get", schema, key});
  EXPECT_TRUE(r.success()) << r.err;
  std::string out = r.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Returns null when the id is missing, so the comparisons that follow fail visibly.
Json state_of(const Json& list, const std::string& id) {
  for (const auto& j : list)
    if (j["id"] == id) return j;
  return nullptr;
}

Outcome set_tweak_linux(const std::string& id, bool enabled) {
  return call_command("set_tweak", {{"id", id}, {"enabled", enabled}}, Platform::Linux);
}

// Where the keyfile backend stores values under XDG_CONFIG_HOME.
fs::path keyfile() { return test_home() / ".config" / "glib-2.0" / "settings" / "keyfile"; }

TEST(GsettingsTweaks, ReadSwitchOnSwitchOffAndResetWithTheRealTool) {
  // /usr/share as data dirs exposes the host's installed schemas, which this test needs.
  GsettingsEnv env("/usr/share");
  const Outcome listed = call_command("list_tweaks", Json::object(), Platform::Linux);
  ASSERT_TRUE(listed.ok) << listed.value;
  std::vector<std::string> ids, groups;
  for (const auto& s : listed.value) ids.push_back(s["id"]);
  // Only ids are compared, pinning the table order.
  EXPECT_EQ(ids, (std::vector<std::string>{"files-hidden", "files-folders-first", "files-location-entry", "no-animations",
                                           "no-hot-corner", "battery-percentage", "clock-seconds", "clock-weekday",
                                           "window-buttons", "center-new-windows", "tap-to-click", "auto-empty-trash",
                                           "forget-recent-files"}));
  // The desktop's defaults: everything available here reads off.
  EXPECT_EQ(state_of(listed.value, "clock-seconds").dump(),
            R"({"id":"clock-seconds","group":"desktop","enabled":false,"available":true,"reason":null,"setting":"org.gnome.desktop.interface clock-show-seconds"})");
  EXPECT_EQ(state_of(listed.value, "no-animations")["enabled"], false);

  struct Case {
    std::string id;
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> reads;  // schema, key, on, off
  };
  // Each case lists every key a tweak touches, with the value read when on and when off.
  // files-hidden sets both chooser schemas, and auto-empty-trash leaves old-files-age at uint32 30
  // in both states.
  const std::vector<Case> cases = {
      {"clock-seconds", {{"org.gnome.desktop.interface", "clock-show-seconds", "true", "false"}}},
      {"no-animations", {{"org.gnome.desktop.interface", "enable-animations", "false", "true"}}},
      {"files-hidden",
       {{"org.gtk.gtk4.Settings.FileChooser", "show-hidden", "true", "false"},
        {"org.gtk.Settings.FileChooser", "show-hidden", "true", "false"}}},
      // Off resets the key to the desktop's default.
      {"window-buttons",
       {{"org.gnome.desktop.wm.preferences", "button-layout", "'appmenu:minimize,maximize,close'", "'appmenu:close'"}}},
      {"auto-empty-trash",
       {{"org.gnome.desktop.privacy", "remove-old-trash-files", "true", "false"},
        {"org.gnome.desktop.privacy", "old-files-age", "uint32 30", "uint32 30"}}},
  };
  // Off is checked after on, so each off value proves the key really changed back.
  for (const auto& c : cases) {
    const Outcome on = set_tweak_linux(c.id, true);
    ASSERT_TRUE(on.ok) << c.id << " " << on.value;
    EXPECT_EQ(on.value["enabled"], true) << c.id;
    for (const auto& [schema, key, want_on, want_off] : c.reads) EXPECT_EQ(gsettings_get(schema, key), want_on) << c.id;
    const Outcome off = set_tweak_linux(c.id, false);
    ASSERT_TRUE(off.ok) << c.id << " " << off.value;
    EXPECT_EQ(off.value["enabled"], false) << c.id;
    for (const auto& [schema, key, want_on, want_off] : c.reads) EXPECT_EQ(gsettings_get(schema, key), want_off) << c.id;
  }
  // A reset key is gone from the backend's file, not written with the default.
  const std::string stored = read_text(keyfile());
  EXPECT_EQ(stored.find("button-layout"), std::string::npos) << stored;
  // clock-show-seconds stays in the file as false, so that tweak's off writes a value rather than
  // resetting.
  EXPECT_NE(stored.find("clock-show-seconds=false"), std::string::npos) << stored;
}

TEST(GsettingsTweaks, AbsentSchemaOrKeyIsUnavailableWithItsReasonNeverOff) {
  // Only a fixture schema folder: a window manager schema that has the key, Files' schema
  // without it, and none of the desktop's schemas.
  const fs::path schemas = testing::scratch_dir("schemas");
  // Minimal schemas: mutter with center-new-windows, nautilus without always-use-location-entry,
  // and no desktop schemas.
  write_text(schemas / "fixture.gschema.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<schemalist>
  <schema id="org.gnome.mutter" path="/org/gnome/mutter/">
    <key name="center-new-windows" type="b"><default>false</default></key>
  </schema>
  <schema id="org.gnome.nautilus.preferences" path="/org/gnome/nautilus/preferences/">
    <key name="default-folder-viewer" type="s"><default>'icon-view'</default></key>
  </schema>
</schemalist>
)");
  // gsettings reads the compiled schema file, so the XML is compiled into the folder before use.
  const ProcessOutcome compiled = run_process({"glib-compile-schemas", schemas.string()});
  ASSERT_TRUE(compiled.success()) << compiled.err;
  // An empty data folder hides the host's schemas, leaving only the fixture folder through
  // GSETTINGS_SCHEMA_DIR.
  GsettingsEnv env(testing::scratch_dir("no-data").string(), schemas);

  const Outcome listed = call_command("list_tweaks", Json::object(), Platform::Linux);
  ASSERT_TRUE(listed.ok) << listed.value;
  EXPECT_EQ(state_of(listed.value, "files-location-entry").dump(),
            R"({"id":"files-location-entry","group":"files","enabled":false,"available":false,"reason":"no-key","setting":"org.gnome.nautilus.preferences always-use-location-entry"})");
  // A missing schema gives "no-schema" and a schema without the key gives "no-key". Either way
  // available and enabled are false.
  EXPECT_EQ(state_of(listed.value, "clock-seconds")["reason"], "no-schema");
  EXPECT_EQ(state_of(listed.value, "clock-seconds")["available"], false);
  EXPECT_EQ(state_of(listed.value, "center-new-windows")["available"], true);

  // An unavailable tweak is refused with its schema and key named.
  const Outcome refused = set_tweak_linux("clock-seconds", true);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value, "Not available on this desktop: org.gnome.desktop.interface clock-show-seconds");
  const Outcome on = set_tweak_linux("center-new-windows", true);
  ASSERT_TRUE(on.ok) << on.value;
  EXPECT_EQ(on.value["enabled"], true);
  EXPECT_EQ(gsettings_get("org.gnome.mutter", "center-new-windows"), "true");
  // dock-autohide is not among the Linux ids, so it is rejected as unknown.
  EXPECT_EQ(set_tweak_linux("dock-autohide", true).value, "Ajustement inconnu : dock-autohide");
}

TEST(GsettingsTweaks, WithoutTheToolEveryTweakIsUnavailable) {
  const fs::path empty = testing::scratch_dir("empty-bin");
  // PATH is put back before the ASSERT, so a failed assertion cannot leave later code without
  // tools.
  const std::string saved = std::getenv("PATH");
  ::setenv("PATH", empty.c_str(), 1);
  const Outcome listed = call_command("list_tweaks", Json::object(), Platform::Linux);
  ::setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(listed.ok);
  for (const auto& s : listed.value) {
    EXPECT_EQ(s["available"], false) << s;
    // With no tool on PATH every entry reports reason "no-gsettings".
    EXPECT_EQ(s["reason"], "no-gsettings") << s;
  }
}

TEST(GsettingsTweaks, ArgumentVectorsOfReadSetAndReset) {
  // The fake always prints 'appmenu:close', the off layout, whatever was written.
  install_fake_tool("gsettings", "'appmenu:close'\n");
  ASSERT_TRUE(set_tweak_linux("window-buttons", true).ok);
  ASSERT_TRUE(set_tweak_linux("window-buttons", false).ok);
  const auto calls = fake_tool_calls("gsettings");
  const Argv get = {"get", "org.gnome.desktop.wm.preferences", "button-layout"};
  // Each set_tweak reads, then sets or resets, then reads again for the reply: get, set, get for
  // on, and get, reset, get for off.
  EXPECT_EQ(calls, (std::vector<Argv>{get,
                                      {"set", "org.gnome.desktop.wm.preferences", "button-layout",
                                       "'appmenu:minimize,maximize,close'"},
                                      get,
                                      get,
                                      {"reset", "org.gnome.desktop.wm.preferences", "button-layout"},
                                      get}));
}

// same_gvariant compares parsed values, so spelling differences vanish. These include type
// prefixes such as uint32 or @as, 0x1F against 31, 5e-1 against 0.5, quote style and escapes. A
// string never equals a number, and forms the parser does not handle are compared as text.
TEST(GvariantText, SameValueWhateverTheSpelling) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"true", " true\n", true},
      {"true", "false", false},
      {"uint32 30", "30", true},
      {"uint32 30", "uint32 7", false},
      {"1.0", "1", true},
      {"0.5", "5e-1", true},
      {"-0", "0", true},
      {"0x1F", "31", true},
      {"'prefer-dark'", "\"prefer-dark\"", true},
      {"'it\\'s'", "\"it's\"", true},
      {"'caf\\u00e9'", "'café'", true},
      {"'a'", "'b'", false},
      {"['a', 'b']", "@as ['a','b']", true},
      {"@as []", "[]", true},
      {"['a']", "['a', 'b']", false},
      {"'1'", "1", false},
      {"(1, 2)", "(1, 2)", true},  // a form not parsed: compared as text
  };
  for (const auto& [a, b, same] : cases) EXPECT_EQ(same_gvariant(a, b), same) << a << " vs " << b;
  // Unterminated strings, trailing tokens, 20-deep nesting and a lone surrogate escape all give
  // nullopt.
  EXPECT_EQ(parse_gvariant_text("'unterminated"), std::nullopt);
  EXPECT_EQ(parse_gvariant_text("true false"), std::nullopt);
  EXPECT_EQ(parse_gvariant_text(std::string(20, '[') + std::string(20, ']')), std::nullopt);  // too deep
  EXPECT_EQ(parse_gvariant_text("'\\ud800'"), std::nullopt);
}

}  // namespace
}  // namespace vornix
