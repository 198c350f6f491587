/*
 * Tests the Linux mapping from pane ids to GNOME Settings panel names, and the commands that
 * launch gnome-control-center with that one panel as its only argument. A fake
 * gnome-control-center records each argument vector. The launch is not awaited, so calls_after
 * polls the record. Unknown panes are refused before anything runs, and an empty PATH yields
 * kNoSettingsProgram.
 */
#include "commands/support/linux_settings_panels.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;

// Runs the command as the Linux platform, whatever the build platform.
Outcome call_linux(const std::string& command, const Json& args) {
  return call_command(command, args, Platform::Linux);
}

// The settings program is started and not waited for: wait for its recorder instead.
std::vector<std::vector<std::string>> calls_after(std::size_t count) {
  // Polls at most 100 times at 50 ms, about five seconds, then returns what was recorded. A
  // missing launch therefore fails the size check instead of hanging.
  for (int i = 0; i < 100 && fake_tool_calls("gnome-control-center").size() < count; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fake_tool_calls("gnome-control-center");
}

// Several panes share a panel; fda, files, background, screen, devices and keys all give
// applications. Matching is exact, so "Camera", "" and "--help" map to nothing.
TEST(LinuxSettingsPanels, EachPaneOpensItsGnomeSettingsPanelAndOnlyExactIdsMatch) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"fda", "applications"},       {"files", "applications"},      {"camera", "camera"},
      {"microphone", "microphone"},  {"speakers", "sound"},          {"location", "location"},
      {"notifications", "notifications"}, {"background", "applications"}, {"screen", "applications"},
      {"accessibility", "universal-access"}, {"privacy", "usage"},   {"appearance", "background"},
      {"devices", "applications"},   {"keys", "applications"},
      {"photos", std::nullopt},      {"contacts", std::nullopt},     {"media", std::nullopt},
      {"Camera", std::nullopt},      {"", std::nullopt},             {"--help", std::nullopt},
  };
  for (const auto& [pane, panel] : cases) EXPECT_EQ(gnome_settings_panel(pane), panel) << pane;
}

TEST(LinuxSettingsPanels, TheSettingsProgramGetsTheFixedArgumentVector) {
  install_fake_tool("gnome-control-center");
  install_fake_tool("open");
  EXPECT_TRUE(call_linux("open_settings_pane", {{"pane", "camera"}}).ok);
  // Waiting for the first launch keeps it first in the record. The next two may land in either
  // order, hence the sort from the second entry.
  ASSERT_EQ(calls_after(1).size(), 1u);
  EXPECT_TRUE(call_linux("open_fda_settings", Json::object()).ok);
  EXPECT_TRUE(call_linux("open_settings_pane", {{"pane", "privacy"}}).ok);
  auto calls = calls_after(3);
  std::sort(calls.begin() + 1, calls.end());
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"camera"}, {"applications"}, {"usage"}}));
  // An unknown pane is refused by name; the later pause and count of three show it launched
  // nothing and open was never used.
  const Outcome refused = call_linux("open_settings_pane", {{"pane", "photos"}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value, "Refused: unknown settings pane: photos");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(fake_tool_calls("gnome-control-center").size(), 3u);
  EXPECT_TRUE(fake_tool_calls("open").empty());
}

TEST(LinuxSettingsPanels, AnAbsentSettingsProgramIsSaidInWords) {
  // An empty scratch folder as PATH leaves no settings program; both commands report
  // kNoSettingsProgram rather than a raw launch error.
  setenv("PATH", testing::scratch_dir("empty-bin").c_str(), 1);
  for (const auto& [command, args] : {std::pair<std::string, Json>{"open_settings_pane", {{"pane", "camera"}}},
                                      {"open_fda_settings", Json::object()}}) {
    const Outcome out = call_linux(command, args);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.value, kNoSettingsProgram);
  }
}

}  // namespace
}  // namespace vornix
