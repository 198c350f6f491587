/*
 * Tests the pane-to-URL table for System Settings and the commands built on it. open_settings_pane
 * and open_fda_settings, under the harness's default platform, report that System Settings could
 * not be opened and run no opener. open_external passes only mailto and http(s) URLs, unchanged,
 * to xdg-open. Fake open and xdg-open tools record their arguments so each test can see what ran.
 * A failing or absent opener comes back as a worded error.
 */
#include "commands/support/settings_links.hpp"

#include <gtest/gtest.h>

#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;

// Shared prefix of the Privacy links; each pane adds a query, e.g. camera gives kBase +
// "?Privacy_Camera".
const std::string kBase = "x-apple.systempreferences:com.apple.preference.security";

// Matching is exact: a capital, a trailing space, the empty id or "security" give no URL.
// Appearance alone points at another extension.
TEST(SettingsLinks, EveryPaneHasItsUrlAndOnlyExactIdsMatch) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"fda", kBase + "?Privacy_AllFiles"},
      {"files", kBase + "?Privacy_FilesAndFolders"},
      {"accessibility", kBase + "?Privacy_Accessibility"},
      {"screen", kBase + "?Privacy_ScreenCapture"},
      {"input", kBase + "?Privacy_ListenEvent"},
      {"camera", kBase + "?Privacy_Camera"},
      {"microphone", kBase + "?Privacy_Microphone"},
      {"photos", kBase + "?Privacy_Photos"},
      {"contacts", kBase + "?Privacy_Contacts"},
      {"calendar", kBase + "?Privacy_Calendars"},
      {"reminders", kBase + "?Privacy_Reminders"},
      {"automation", kBase + "?Privacy_Automation"},
      {"media", kBase + "?Privacy_Media"},
      {"privacy", kBase + "?Privacy"},
      {"appearance", "x-apple.systempreferences:com.apple.Appearance-Settings.extension"},
      {"Camera", std::nullopt},
      {"camera ", std::nullopt},
      {"", std::nullopt},
      {"security", std::nullopt},
  };
  for (const auto& [pane, url] : cases) EXPECT_EQ(settings_pane_url(pane), url) << pane;
  // kFdaSettingsUrl must stay identical to the fda table entry.
  EXPECT_EQ(std::string(kFdaSettingsUrl), kBase + "?Privacy_AllFiles");
}

TEST(SettingsLinks, SettingsPanesReportTheyCouldNotBeOpenedAndRunNoOpener) {
  install_fake_tool("open");
  install_fake_tool("xdg-open");
  struct Case {
    std::string command;
    Json args;
    std::string error;
  };
  // Known panes fail with the generic message. Unknown ones, including a path-like id, are refused
  // by name. Neither case starts open or xdg-open.
  const std::vector<Case> cases = {
      {"open_settings_pane", {{"pane", "camera"}}, "System Settings could not be opened."},
      {"open_settings_pane", {{"pane", "appearance"}}, "System Settings could not be opened."},
      {"open_fda_settings", Json::object(), "System Settings could not be opened."},
      {"open_settings_pane", {{"pane", "Camera"}}, "Refused: unknown settings pane: Camera"},
      {"open_settings_pane", {{"pane", "../fda"}}, "Refused: unknown settings pane: ../fda"},
  };
  for (const auto& c : cases) {
    const Outcome out = call_command(c.command, c.args);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.value, Json(c.error)) << c.args.dump();
  }
  EXPECT_TRUE(fake_tool_calls("open").empty());
  EXPECT_TRUE(fake_tool_calls("xdg-open").empty());
}

TEST(SettingsLinks, ExternalLinksOpenWithTheDesktopOpenerUnchanged) {
  install_fake_tool("open");
  install_fake_tool("xdg-open");
  // Queries, fragments and percent escapes must reach the opener byte for byte.
  const std::vector<std::string> allowed = {"https://example.com/help?topic=fda&lang=fr#top", "http://example.com",
                                            "mailto:support@example.com?subject=Bug%20report"};
  for (const auto& url : allowed) {
    const Outcome out = call_command("open_external", {{"url", url}});
    EXPECT_TRUE(out.ok) << url << " " << out.value.dump();
    EXPECT_EQ(out.value, Json(nullptr));
  }
  // Each URL arrives at xdg-open as its sole argument, one call per URL in call order.
  const auto calls = fake_tool_calls("xdg-open");
  ASSERT_EQ(calls.size(), allowed.size());
  for (std::size_t i = 0; i < allowed.size(); ++i) EXPECT_EQ(calls[i], std::vector<std::string>{allowed[i]});
  // Debian's `open` is a different program; it is never run.
  EXPECT_TRUE(fake_tool_calls("open").empty());
}

// Scheme matching is case-sensitive and anchored at the start. Uppercase schemes, a leading space,
// "mailto" without a colon, other schemes and plain paths all get the same refusal.
TEST(SettingsLinks, OtherSchemesAreRefusedWithoutRunningAnything) {
  install_fake_tool("xdg-open");
  for (const std::string url : {"HTTPS://example.com", "Http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                                "", " https://example.com", "mailto", "ftp://example.com", "/usr/bin/xterm"}) {
    const Outcome out = call_command("open_external", {{"url", url}});
    EXPECT_FALSE(out.ok) << url;
    EXPECT_EQ(out.value, Json("Refused: only mailto and http(s) URLs may be opened.")) << url;
  }
  EXPECT_TRUE(fake_tool_calls("xdg-open").empty());
}

TEST(SettingsLinks, OpenerFailuresAreWorded) {
  // A fake xdg-open exiting 3 with "no handler" on stderr yields a fixed message without the
  // stderr text.
  install_fake_tool("xdg-open", "", "no handler", 3);
  EXPECT_EQ(open_external("https://example.com").error(), "The system could not open the URL.");
  // No opener on the search path at all.
  const auto empty_bin = testing::scratch_dir("empty-bin");
  setenv("PATH", empty_bin.c_str(), 1);
  const auto r = open_external("https://example.com");
  ASSERT_FALSE(r.ok());
  // With no opener found, the error starts with the launch prefix naming 'open' and must carry a
  // reason after it.
  EXPECT_EQ(r.error().rfind("Could not launch 'open': ", 0), 0u) << r.error();
  EXPECT_GT(r.error().size(), std::string("Could not launch 'open': ").size());
}

}  // namespace
}  // namespace vornix
