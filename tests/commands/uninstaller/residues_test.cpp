/*
 * Tests leftover search: normalize strips Unicode white space and lowercases fully, and
 * find_residues_in walks a fixed set of places under the home's Library, matching entries by
 * bundle identifier or by folded application name. Results come largest first, ties keeping place
 * order, and a Steam launcher's leftovers lead the list in their own fixed order. The
 * find_residues command is driven through invoke_and_wait on a macOS handle, skipping places that
 * do not exist and failing when HOME is unset.
 */
#include "commands/uninstaller/residues.hpp"

#include <gtest/gtest.h>

#include "base/text_case.hpp"
#include "commands/uninstaller/bundle_fixture.hpp"
#include "commands/uninstaller/steam.hpp"
#include "commands/uninstaller/text_fold.hpp"
#include "shell/command_table.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

TEST(Normalize, RemovesUnicodeWhiteSpaceAndLowerCasesFully) {
  struct C {
    std::string in, out;
  };
  const std::vector<C> cases = {
      {"Foo Bar", "foobar"},
      {"A\tB\nC\u00a0D\u2003E\u3000F\u2028G", "abcdefg"},     // tab, newline, no-break, em, ideographic, line separator
      {"\u0130stanbul", "i\u0307stanbul"},                      // İ becomes two characters
      {"\u1E9E", "\u00df"},                                    // capital sharp s
      {"\u039F\u0394\u039F\u03A3", "\u03bf\u03b4\u03bf\u03c2"},  // final sigma
      {"\u039F\u03A3 X", "\u03bf\u03c3x"},                      // not final once the space is gone
      {"\u200B", "\u200b"},                                    // zero-width space is not White_Space
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize(c.in), c.out) << c.in;
  EXPECT_EQ(unicode_lower("ÉCLAIR Été"), "éclair été");
  // Trimming works at both ends and includes the ideographic space as well as ASCII blanks.
  EXPECT_EQ(trim_unicode_space("\u3000 12 \t"), "12");
}

// Each test gets a fresh home with a Library under it; put writes a filler of the given byte
// count, and names joins name, match type and container so lists compare as strings.
struct Home : ::testing::Test {
  fs::path home = test_home();
  fs::path lib = home / "Library";
  void put(const std::string& rel, std::size_t bytes = 10) { write_filler(lib / rel, bytes); }
  std::vector<std::string> names(const std::vector<Residue>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.name + "|" + r.match_type + "|" + r.container);
    return out;
  }
};

// Eight of the ten match: Unrelated matches neither way, and Caches is not searched. The last
// three measure equal despite 1, 20 and 10 bytes written, so they keep place order: Application
// Support, Saved Application State, LaunchAgents.
TEST_F(Home, BundleIdentifierAndNameMatches) {
  // Distinct sizes except for the last three, which keep place order.
  put("Preferences/com.example.app.plist", 9000);
  put("Preferences/com.example.app2.plist", 5000);
  put("Containers/com.example.app/Data/x", 50000);
  put("Saved Application State/com.example.app.savedState/w", 20);
  put("Application Support/Cool Tool/data", 20000);
  put("Application Support/COOLTOOLS Helper/data", 300000);
  // Its name contains both the id and the folded name; it is listed once, as a bundle-id match.
  put("Application Support/com.example.app CoolTool/d", 1);  // matches both ways: one entry
  put("Application Support/Unrelated/d", 10);
  put("Caches/com.example.app/d", 10);                       // not a searched place
  put("LaunchAgents/.com.example.app.hidden.plist", 10);

  // "cooltool" is also found inside the folded "cooltoolshelper", so that folder matches by name
  // too.
  const auto list = find_residues_in(home, "com.example.app", "Cool Tool", "/Applications/Cool Tool.app");
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(names(list), (std::vector<std::string>{
                             "COOLTOOLS Helper|name|Application Support",
                             "com.example.app|bundle-id|Containers",
                             "Cool Tool|name|Application Support",
                             "com.example.app.plist|bundle-id|Preferences",
                             "com.example.app2.plist|bundle-id|Preferences",
                             "com.example.app CoolTool|bundle-id|Application Support",
                             "com.example.app.savedState|bundle-id|Saved Application State",
                             ".com.example.app.hidden.plist|bundle-id|LaunchAgents",
                         }))
      << "largest first";
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1].size_bytes, list[i].size_bytes);
  // The leftover is the folder directly inside the place, not the file written deeper down.
  EXPECT_EQ(list[1].path, (lib / "Containers/com.example.app").string());
  const Json j = to_json(list[0]);
  // The JSON object begins with its path key and has five keys in all.
  EXPECT_EQ(j.dump().rfind("{\"path\":", 0), 0u);
  EXPECT_EQ(j.size(), 5u);
}

TEST_F(Home, NameRulesAndEmptyIdentifier) {
  put("Application Support/Pixel Editor Pro/d");
  put("Preferences/abcde.plist");
  put("Preferences/abc.plist");
  put("Preferences/com.example.app.plist");
  struct C {
    std::string id, name;
    std::vector<std::string> expected;
  };
  // "Pix El" folds to five letters and is found inside "pixeleditorpro"; "abc" and "a b c" both
  // fold to three bytes and match nothing; an empty id gives no bundle-id matches; a name equal to
  // the id is still typed as a name match.
  const std::vector<C> cases = {
      {"", "Pix El", {"Pixel Editor Pro|name|Application Support"}},  // five letters, one space
      {"", "ABCDE", {"abcde.plist|name|Preferences"}},
      {"", "abc", {}},                                                  // three bytes: never by name
      {"", "a b c", {}},
      {"", "", {}},
      {"com.example.app", "zzzz", {"com.example.app.plist|bundle-id|Preferences"}},
      {"", "com.example.app", {"com.example.app.plist|name|Preferences"}},
  };
  for (const auto& c : cases) EXPECT_EQ(names(find_residues_in(home, c.id, c.name, "/nope.app")), c.expected) << c.name;
}

// The Steam entries come first although the Application Support folder is far larger: install
// folder, manifest, then the shader cache, all typed bundle-id under "Jeu Steam".
TEST_F(Home, GameLibraryLeftoversComeFirstInTheirOwnOrder) {
  const auto apps = steamapps_dir(home);
  write_manifest(home, "570", "\"SizeOnDisk\" \"12\"\n\"installdir\" \"dota\"\n");
  write_filler(apps / "common/dota/big", 1);
  write_filler(apps / "shadercache/570/s", 10);
  BundleSpec spec;
  spec.files["MacOS/launch"] = "steam://rungameid/570";
  const auto app = make_bundle(home / "Applications", "Dota.app", spec);
  put("Application Support/Dota Stuff/d", 4000000);

  const auto list = find_residues_in(home, "", "Dota", app.string());
  EXPECT_EQ(names(list), (std::vector<std::string>{"dota|bundle-id|Jeu Steam", "appmanifest_570.acf|bundle-id|Jeu Steam",
                                                   "570|bundle-id|Jeu Steam", "Dota Stuff|name|Application Support"}));
  // The install folder's size is the manifest's SizeOnDisk of 12, not the one byte written inside
  // it.
  EXPECT_EQ(list[0].size_bytes, 12u);
}

TEST_F(Home, CommandSkipsMissingPlacesAndNeedsHome) {
  AppHandle mac;
  // Only the Library places are exercised; the handle's platform picks them.
  mac.platform = Platform::Macos;  // the Library places; the Linux ones have tests of their own
  auto out = invoke_and_wait(mac, "find_residues",
                             Json{{"bundleId", "com.x"}, {"appName", "Thing"}, {"appPath", "/Applications/Thing.app"}});
  ASSERT_TRUE(out && out->ok);
  // An empty home gives an empty array, not an error.
  EXPECT_EQ(out->value, Json::array());
  put("Preferences/com.x.plist");
  out = invoke_and_wait(mac, "find_residues",
                        Json{{"bundleId", "com.x"}, {"appName", "Thing"}, {"appPath", "/Applications/Thing.app"}});
  ASSERT_EQ(out->value.size(), 1u);
  EXPECT_EQ(out->value[0]["container"], "Preferences");
  // Without HOME the command fails with a message starting "Could not resolve $HOME: ", even when
  // every argument is empty.
  unsetenv("HOME");
  out = invoke_and_wait(mac, "find_residues", Json{{"bundleId", ""}, {"appName", ""}, {"appPath", ""}});
  EXPECT_FALSE(out->ok);
  EXPECT_EQ(out->value.get<std::string>().rfind("Could not resolve $HOME: ", 0), 0u);
}

}  // namespace
}  // namespace vornix
