/*
 * Tests uninstall_app on macOS-shaped homes, both called directly and through the uninstall_app
 * command. A single leftover outside the whitelisted places refuses the whole request, and neither
 * the bundle nor any leftover is moved. On success the bundle goes first and then only the
 * leftovers that were asked for, and the result lists the moved paths in that order.
 */
#include "commands/uninstaller/uninstall.hpp"

#include <gtest/gtest.h>

#include "commands/uninstaller/bundle_fixture.hpp"
#include "shell/command_table.hpp"
#include "support/home_trash.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// These tests build macOS-shaped homes.
AppHandle mac_app() {
  // A handle marked macOS, so commands take the Library places.
  AppHandle a;
  a.platform = Platform::Macos;
  return a;
}

TEST(Uninstall, ALeftoverOutsideTheWhitelistRefusesTheWholeRequest) {
  const auto home = test_home();
  const auto app = make_bundle(home / "Applications", "Tool.app", xml_plist({{"CFBundleIdentifier", "com.example.tool"}}));
  write_text(home / "Library/Preferences/com.example.tool.plist", "p");
  // This file's name contains the bundle id, but Documents is not whitelisted, so the whole
  // request is refused.
  write_text(home / "Documents/com.example.tool.notes", "n");
  const std::vector<std::string> residues = {(home / "Library/Preferences/com.example.tool.plist").string(),
                                             (home / "Documents/com.example.tool.notes").string()};

  auto out = invoke_and_wait(mac_app(), "uninstall_app", Json{{"appPath", app.string()}, {"residuePaths", residues}});
  ASSERT_TRUE(out);
  EXPECT_FALSE(out->ok);
  ASSERT_TRUE(out->value.is_string());
  // The refusal names the first offending path, and nothing moves, the earlier whitelisted
  // leftover included.
  EXPECT_EQ(out->value.get<std::string>(),
            "Refused: path is not within any whitelisted location: " + (home / "Documents/com.example.tool.notes").string());
  // Nothing moved, the bundle included.
  EXPECT_TRUE(fs::exists(app / "Contents/Info.plist"));
  EXPECT_TRUE(fs::exists(residues[0]));
  EXPECT_TRUE(fs::exists(residues[1]));
  EXPECT_FALSE(fs::exists(home_trash_files() / "Tool.app"));
}

TEST(Uninstall, BundleFirstThenTheChosenLeftovers) {
  const auto home = test_home();
  const auto app = make_bundle(home / "Applications", "Tool.app", {});
  const auto pref = home / "Library/Preferences/com.example.tool.plist";
  write_text(pref, "p");

  // Called directly, the result holds the moved paths or an error; with no leftovers only the
  // bundle moves and the preference file stays.
  auto only = uninstall_app(app.string(), {}, Platform::Macos);
  ASSERT_TRUE(only) << only.error();
  EXPECT_EQ(*only, (std::vector<std::string>{app.string()}));
  EXPECT_FALSE(fs::exists(app));
  EXPECT_TRUE(fs::exists(pref));

  const auto app2 = make_bundle(home / "Applications", "Tool2.app", {});
  // Through the command the same list comes back as a JSON array, bundle first.
  auto both = invoke_and_wait(mac_app(), "uninstall_app", Json{{"appPath", app2.string()}, {"residuePaths", {pref.string()}}});
  ASSERT_TRUE(both && both->ok) << both->value.dump();
  EXPECT_EQ(both->value, Json::array({app2.string(), pref.string()}));
  EXPECT_FALSE(fs::exists(pref));
}

}  // namespace
}  // namespace vornix
