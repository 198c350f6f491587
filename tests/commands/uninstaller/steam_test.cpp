#include "commands/uninstaller/steam.hpp"

#include <gtest/gtest.h>

#include "commands/uninstaller/bundle_fixture.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
using Opt = std::optional<std::string>;

TEST(SteamAppId, FirstMarkerThenRunMarker) {
  struct C {
    std::string text;
    Opt id;
  };
  const std::vector<C> cases = {
      {"#!/bin/sh\nopen steam://rungameid/570\n", "570"},
      {"exec open steam://run/570 now", "570"},
      {"steam://rungameid/x steam://run/42", "42"},       // a letter after the first marker falls through
      {"steam://rungameid/ steam://run/7", "7"},
      {"steam://rungameid/12abc", "12"},
      {"steam://run/99 steam://rungameid/5", "5"},        // the first marker wins wherever it is
      {"steam://run/a steam://run/3", std::nullopt},      // only the first occurrence is examined
      {"steam://rungameid/a steam://rungameid/3", std::nullopt},
      {"nothing here", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(extract_appid_from_text(c.text), c.id) << c.text;
}

TEST(SteamManifest, FlatKeyValueReader) {
  const std::string acf =
      "\"AppState\"\r\n{\r\n\t\"appid\"\t\t\"570\"\r\n\t\"name\"\t\t\"Dota 2\"\r\n"
      "\t\"SizeOnDisk\"\t\t\" 1234 \"\r\n\t\"UserConfig\"\n\t{\n\t\t\"name\"\t\"inner\"\n\t}\n"
      "\t\"open\"\t\"no end quote\n\t\"sizeondisk\"\t\"9\"\n";
  struct C {
    std::string key;
    Opt value;
  };
  const std::vector<C> cases = {
      {"appid", "570"},          {"name", "Dota 2"},          // the first line wins over the nested one
      {"SizeOnDisk", " 1234 "},  {"sizeondisk", "9"},         // keys are case-sensitive
      {"open", "no end quote"},  {"AppState", std::nullopt},  // fewer than three quotes: no value
      {"UserConfig", std::nullopt}, {"missing", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(acf_value(acf, c.key), c.value) << c.key;
}

TEST(SteamTextCap, ReadsOnlySmallRegularFiles) {
  const auto dir = scratch_dir("cap");
  write_filler(dir / "exact", kSteamTextCap);
  write_filler(dir / "over", kSteamTextCap + 1);
  write_text(dir / "bad-utf8", "a\xff" "b");
  std::filesystem::create_symlink(dir / "exact", dir / "link");
  std::filesystem::create_directories(dir / "folder");
  EXPECT_TRUE(read_text_capped(dir / "exact"));
  EXPECT_TRUE(read_text_capped(dir / "link"));  // links are followed
  EXPECT_FALSE(read_text_capped(dir / "over"));
  EXPECT_FALSE(read_text_capped(dir / "folder"));
  EXPECT_FALSE(read_text_capped(dir / "missing"));
  EXPECT_EQ(read_text_capped(dir / "bad-utf8"), "a\xEF\xBF\xBD" "b");
}

// A launcher bundle with a script in Contents/MacOS and the game's manifest.
std::filesystem::path launcher(const std::string& name, const std::string& script, bool with_exe_key = true) {
  BundleSpec spec;
  if (with_exe_key) spec.plist = {{"CFBundleExecutable", "launch"}};
  spec.files["MacOS/launch"] = script;
  return make_bundle(scratch_dir("apps"), name, spec);
}

TEST(SteamGameInfo, ManifestSizeAndInstallFolder) {
  struct C {
    std::string size_line;
    std::string dir_line;
    std::optional<std::uint64_t> size;
    Opt dir;
  };
  const std::vector<C> cases = {
      {"\"SizeOnDisk\" \" 1234 \"", "\"installdir\" \"Dota 2\"", 1234, "Dota 2"},
      {"\"SizeOnDisk\" \"12a4\"", "\"installdir\" \"..\"", std::nullopt, std::nullopt},
      {"\"SizeOnDisk\" \"+5\"", "\"installdir\" \"a/b\"", 5, std::nullopt},
      {"\"SizeOnDisk\" \"18446744073709551615\"", "\"installdir\" \"a\\\\b\"", UINT64_MAX, std::nullopt},
      {"\"SizeOnDisk\" \"18446744073709551616\"", "\"installdir\" \".\"", std::nullopt, std::nullopt},
      {"\"SizeOnDisk\" \"\"", "\"installdir\" \"  \"", std::nullopt, std::nullopt},
      {"\"SizeOnDisk\" \"-1\"", "\"installdir\" \"x..y\"", std::nullopt, std::nullopt},
      {"", "\"installdir\" \" Half Life \"", std::nullopt, "Half Life"},
      // A NUL ends the name where the system reads it: this one would name all of steamapps/common.
      {"", std::string("\"installdir\" \"\0Portal 2\"", 24), std::nullopt, std::nullopt},
  };
  const auto home = test_home();
  const auto app = launcher("Game.app", "#!/bin/sh\nopen steam://rungameid/570\n");
  for (const auto& c : cases) {
    write_manifest(home, "570", "\"AppState\"\n{\n" + c.size_line + "\n" + c.dir_line + "\n}\n");
    const auto game = steam_game_info(app, home);
    ASSERT_TRUE(game) << c.size_line;
    EXPECT_EQ(game->app_id, "570");
    EXPECT_EQ(game->size_on_disk, c.size) << c.size_line;
    EXPECT_EQ(game->install_dir, c.dir) << c.dir_line;
  }
}

TEST(SteamGameInfo, FindsTheLauncherOrTreatsTheBundleAsAnOrdinaryApp) {
  const auto home = test_home();
  write_manifest(home, "570", "\"SizeOnDisk\" \"10\"\n");

  // The named executable is too large to read; another small file supplies the id.
  BundleSpec big;
  big.plist = {{"CFBundleExecutable", "game"}};
  big.files["MacOS/game"] = std::string(kSteamTextCap + 1, 'x') + "steam://rungameid/999";
  big.files["MacOS/helper.sh"] = "open steam://run/570 \n";
  EXPECT_EQ(steam_game_info(make_bundle(scratch_dir("apps"), "Big.app", big), home)->app_id, "570");

  // Only an oversized executable: not a launcher.
  BundleSpec only_big;
  only_big.plist = {{"CFBundleExecutable", "game"}};
  only_big.files["MacOS/game"] = std::string(kSteamTextCap + 1, 'x') + "steam://rungameid/570";
  EXPECT_FALSE(steam_game_info(make_bundle(scratch_dir("apps"), "OnlyBig.app", only_big), home));

  // No Info.plist at all: the folder is listed.
  EXPECT_TRUE(steam_game_info(launcher("NoPlist.app", "steam://run/570", false), home));
  // A launcher whose game is not installed (no manifest) is no game.
  EXPECT_FALSE(steam_game_info(launcher("Other.app", "steam://rungameid/4000"), home));
  // No MacOS folder, or a bundle that does not exist.
  EXPECT_FALSE(steam_game_info(make_bundle(scratch_dir("apps"), "Plain.app", {}), home));
  EXPECT_FALSE(steam_game_info(scratch_dir("apps") / "Missing.app", home));
}

TEST(SteamResidues, ExistingLibraryPathsInFixedOrder) {
  const auto home = test_home();
  const auto apps = steamapps_dir(home);
  write_manifest(home, "570", "\"SizeOnDisk\" \"5000000000\"\n\"installdir\" \"dota 2 beta\"\n");
  write_filler(apps / "common/dota 2 beta/game.bin", 8192);
  write_filler(apps / "compatdata/570/pfx.bin", 100000);
  write_filler(apps / "downloading/570/part", 4096);
  // No shader cache.
  const auto game = steam_game_info(launcher("Dota.app", "steam://rungameid/570"), home);
  ASSERT_TRUE(game);
  const auto list = steam_residues(*game, home);
  std::vector<std::string> names;
  for (const auto& r : list) {
    names.push_back(r.name);
    EXPECT_EQ(r.match_type, "bundle-id");
    EXPECT_EQ(r.container, "Jeu Steam");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"dota 2 beta", "appmanifest_570.acf", "570", "570"}));
  EXPECT_EQ(list[0].size_bytes, 5000000000u);  // the manifest's figure, not a measurement
  EXPECT_EQ(list[0].path, (apps / "common/dota 2 beta").string());
  EXPECT_EQ(list[2].path, (apps / "compatdata/570").string());
  EXPECT_GE(list[2].size_bytes, 100000u);  // measured
  EXPECT_EQ(to_json(list[1]).dump().rfind("{\"path\":", 0), 0u);

  // Without a usable install folder, no install-folder leftover is offered.
  write_manifest(home, "570", "\"installdir\" \"../..\"\n");
  const auto unsafe = steam_game_info(launcher("Dota2.app", "steam://rungameid/570"), home);
  EXPECT_EQ(steam_residues(*unsafe, home).front().name, "appmanifest_570.acf");
}

}  // namespace
}  // namespace vornix
