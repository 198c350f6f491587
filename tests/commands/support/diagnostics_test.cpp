/*
 * Checks how the OS description and kernel are chosen from OsInfo, and that get_diagnostics
 * answers with five keys in a fixed order. The values are matched against kVersion, the app's
 * platform, build_arch() and the host's uname release.
 */
#include "commands/support/diagnostics.hpp"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "base/config.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

// The first field wins when set. Otherwise the second and third are joined, e.g. "Darwin" + "14.4"
// gives "Darwin 14.4". An absent second field reads as "Darwin", and an empty one alone gives
// "macOS".
TEST(Diagnostics, OsTextFallsBackInOrder) {
  using S = std::optional<std::string>;
  struct Case {
    OsInfo facts;
    std::string os;
  };
  const std::vector<Case> cases = {
      {{S("macOS 14.4 Sonoma"), S("Darwin"), S("14.4"), S("23.4.0")}, "macOS 14.4 Sonoma"},
      {{std::nullopt, S("Darwin"), S("14.4"), std::nullopt}, "Darwin 14.4"},
      {{std::nullopt, S("Linux"), std::nullopt, std::nullopt}, "Linux"},
      {{std::nullopt, std::nullopt, S("12"), std::nullopt}, "Darwin 12"},
      {{std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "Darwin"},
      {{std::nullopt, S(""), std::nullopt, std::nullopt}, "macOS"},
  };
  for (const auto& c : cases) EXPECT_EQ(os_text(c.facts), c.os);
  // The fourth field is the kernel; absent, it becomes an empty string.
  EXPECT_EQ(diagnostics_from(cases[4].facts, Platform::Macos).kernel, "");
  EXPECT_EQ(diagnostics_from(cases[0].facts, Platform::Macos).kernel, "23.4.0");
}

TEST(Diagnostics, CommandReportsVersionSystemAndBuildArchitecture) {
  testing::CommandHarness cmd;
  const Outcome out = testing::call_command(cmd.app, "get_diagnostics");
  ASSERT_TRUE(out.ok);
  std::vector<std::string> keys;
  for (const auto& [k, v] : out.value.items()) keys.push_back(k);
  // Compares a vector built from items(), so both the key set and their order are pinned.
  EXPECT_EQ(keys, (std::vector<std::string>{"appVersion", "os", "kernel", "arch", "platform"}));
  EXPECT_EQ(out.value["appVersion"], kVersion);
  // The profile the application was handed, which the page reads once.
  EXPECT_EQ(out.value["platform"], std::string(platform_name(build_platform())));
  // A changed app platform changes the next reply, so the platform is read from the app on each
  // call.
  cmd.app.platform = Platform::Macos;
  EXPECT_EQ(testing::call_command(cmd.app, "get_diagnostics").value["platform"], "macos");
  EXPECT_EQ(out.value["arch"], build_arch());
#if defined(__x86_64__)
  EXPECT_EQ(out.value["arch"], "x86_64");
#endif
  // Kernel must equal the live uname release, not a fixture value.
  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  EXPECT_EQ(out.value["kernel"], u.release);
  EXPECT_FALSE(out.value["os"].get<std::string>().empty());
}

}  // namespace
}  // namespace vornix
