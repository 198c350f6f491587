/*
 * Tests the startup-item display-name helpers as pure functions: prettify_label,
 * strip_helper_suffix, title_case and app_bundle_of, plus humanized, which fills a StartupItem's
 * app_path and display_name. Each case gives an input and the exact expected output, and the input
 * is printed when a case fails.
 */
#include "commands/startup/display_names.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(StartupDisplayNames, PrettifyLabel) {
  // The table fixes prettify_label's output for labels with a plist suffix, leading reverse-DNS
  // parts, empty parts, spaces and non-ASCII letters. An upper-case root is not treated as one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"com.example.sync.plist", "Example"},
      {"local.backup", "Backup"},
      {"local.tools.indexer", "Indexer"},
      {"com.example.SyncHelper", "Example"},  // reverse-DNS root: no suffix stripped
      {"tools.SyncHelper", "Sync"},
      {"tools.Helper", "Helper"},             // nothing would be left
      {"io.github.tool", "Github"},
      {"co..x", ""},                          // empty second part
      {"example.FooAutoUpdate", "FooAuto"},
      {"Foo-Menu Bar", "Foo"},
      {"plain", "Plain"},
      {"ORG.example.x", "X"},                 // roots are compared exactly
      {"a.b.", ""},
      {"org.ßtraße.x", "SStraße"},
      {"", ""},
  };
  for (const auto& [label, want] : cases) EXPECT_EQ(prettify_label(label), want) << label;
}

TEST(StartupDisplayNames, StripHelperSuffix) {
  // Only one suffix is stripped. A suffix is kept when nothing would remain, when it is not at the
  // end, when its case differs, or when only separators would be left.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"FooAutoUpdate", "FooAuto"}, {"Foo-Menu Bar", "Foo"},   {"Foo Updater", "Foo"}, {"Bar Helper", "Bar"},
      {"Helper", "Helper"},         {"Foo_-_Agent", "Foo"},    {"FooHelperX", "FooHelperX"},
      {"foohelper", "foohelper"},   {"Updater", "Updater"},    {"-Update", "-Update"}, {"XUpdaterHelper", "XUpdater"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(strip_helper_suffix(text), want) << text;
}

TEST(StartupDisplayNames, TitleCaseUsesFullUnicodeUpperCasing) {
  // Upper-casing the first character can yield more than one character: a sharp s gives SS, and a
  // ligature gives two capitals. A digit is left as it is.
  EXPECT_EQ(title_case(""), "");
  EXPECT_EQ(title_case("backup"), "Backup");
  EXPECT_EQ(title_case("éclair"), "Éclair");
  EXPECT_EQ(title_case("ßx"), "SSx");
  EXPECT_EQ(title_case("ﬁle"), "FIle");
  EXPECT_EQ(title_case("1abc"), "1abc");
}

TEST(StartupDisplayNames, AppBundleOf) {
  EXPECT_EQ(app_bundle_of("/Applications/Foo.app/Contents/MacOS/FooAgent"), "/Applications/Foo.app");
  EXPECT_EQ(app_bundle_of("/Applications/Bar Helper.app"), "/Applications/Bar Helper.app");
  // The outermost .app component wins, and the suffix must match case exactly.
  EXPECT_EQ(app_bundle_of("/A.app/B.app/x"), "/A.app");
  EXPECT_EQ(app_bundle_of("/Applications/Foo.APP/x"), std::nullopt);
  EXPECT_EQ(app_bundle_of("/usr/bin/tool"), std::nullopt);
  EXPECT_EQ(app_bundle_of(""), std::nullopt);
}

TEST(StartupDisplayNames, HumanizedPrefersTheBundleName) {
  StartupItem agent{"agent:x.plist", "com.foo.agent", "launch-agent", "/home/u/Library/LaunchAgents/x.plist", true,
                    "/Applications/Foo.app/Contents/MacOS/FooAgent", "", {}, {}};
  // The bundle is found from the executable path, and the display name is the bundle's stem with
  // its helper suffix stripped.
  humanized(agent);
  EXPECT_EQ(agent.app_path, "/Applications/Foo.app");
  EXPECT_EQ(agent.display_name, "Foo");

  StartupItem login{"login:Bar Helper", "Bar Helper", "login-item", "/Applications/Bar Helper.app", true, {}, "", {}, {}};
  // A login item's own path is the bundle, so its stem loses the suffix.
  humanized(login);
  EXPECT_EQ(login.app_path, "/Applications/Bar Helper.app");
  EXPECT_EQ(login.display_name, "Bar");

  // A bundle whose stem is blank falls back to the label.
  StartupItem blank{"agent:y.plist", "local.tools.indexer", "launch-agent", "/x/ .app", true, {}, "", {}, {}};
  // A blank stem still sets app_path, but the name then comes from the prettified label.
  humanized(blank);
  EXPECT_EQ(blank.app_path, "/x/ .app");
  EXPECT_EQ(blank.display_name, "Indexer");

  StartupItem none{"login:alpha", "alpha", "login-item", "", true, {}, "", {}, {}};
  // With no bundle anywhere, app_path stays empty and the title-cased label is used.
  humanized(none);
  EXPECT_EQ(none.app_path, std::nullopt);
  EXPECT_EQ(none.display_name, "Alpha");
}

}  // namespace
}  // namespace vornix
