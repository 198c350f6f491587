#include "commands/support/full_disk_access.hpp"

#include <gtest/gtest.h>

#include "platform/full_disk_access_control.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"
#include "support/without_dac_override.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::test_home;
using testing::write_text;

TEST(FullDiskAccess, AnyOneReadableTargetGrantsIt) {
  struct Case {
    const char* path;
    bool folder;
  };
  const std::vector<Case> targets = {
      {"Library/Safari/Bookmarks.plist", false},
      {"Library/Safari/CloudTabs.db", false},
      {"Library/Messages/chat.db", false},
      {"Library/Application Support/com.apple.TCC/TCC.db", false},
      {"Library/Mail", true},
      {"Library/Messages", true},
      {"Library/Safari", true},
  };
  for (const auto& t : targets) {
    const fs::path home = testing::scratch_dir(std::string("home-") + std::to_string(&t - targets.data()));
    EXPECT_FALSE(full_disk_access_granted_in(home));
    if (t.folder) {
      fs::create_directories(home / t.path);
    } else {
      write_text(home / t.path, "x");
    }
    EXPECT_TRUE(full_disk_access_granted_in(home)) << t.path;
  }
}

TEST(FullDiskAccess, UnreadableTargetsMeanNoAccess) {
  // What macOS does without the permission: the folders exist but cannot be read.
  const fs::path home = test_home();
  for (const char* d : {"Library/Mail", "Library/Messages", "Library/Safari", "Library/Application Support/com.apple.TCC"})
    fs::create_directories(home / d);
  write_text(home / "Library/Messages/chat.db", "x");
  write_text(home / "Library/Safari/Bookmarks.plist", "x");
  for (const char* d : {"Library/Mail", "Library/Messages", "Library/Safari", "Library/Application Support/com.apple.TCC"})
    fs::permissions(home / d, fs::perms::none);
  bool granted = true;
  testing::without_dac_override([&] { granted = full_disk_access_granted(true); });
  EXPECT_FALSE(granted);
  // Only the mail folder readable again: that alone is enough.
  fs::permissions(home / "Library/Mail", fs::perms::owner_all);
  testing::without_dac_override([&] { granted = full_disk_access_granted(true); });
  EXPECT_TRUE(granted);
}

TEST(FullDiskAccess, WithoutTheSystemControlItIsAlwaysGranted) {
  // No probe target in the home, and then no home at all: the access is still there.
  EXPECT_TRUE(full_disk_access_granted(false));
  EXPECT_FALSE(full_disk_access_granted(true));
  unsetenv("HOME");
  EXPECT_TRUE(full_disk_access_granted(false));
  EXPECT_FALSE(full_disk_access_granted(true));
}

TEST(FullDiskAccess, CommandAnswersTheSystemsProbe) {
  testing::CommandHarness cmd;
  const bool control = has_full_disk_access_control();
  // An empty home: refused where the system has the control, granted where it has none.
  EXPECT_EQ(testing::call_command(cmd.app, "has_full_disk_access").value, Json(!control));
  fs::create_directories(test_home() / "Library/Mail");
  EXPECT_EQ(testing::call_command(cmd.app, "has_full_disk_access").value, Json(true));
  unsetenv("HOME");
  const Outcome out = testing::call_command(cmd.app, "has_full_disk_access");
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.value, Json(!control));
}

}  // namespace
}  // namespace vornix
