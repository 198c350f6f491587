/*
 * Tests the application inventory: parsing Info.plist data, building an AppEntry for each .app
 * folder in a directory with collect_apps, deciding which apps count as system, ordering with
 * sort_apps, adding Steam game sizes to launcher footprints, and the list_applications command
 * built on these. Bundles are made with the bundle fixture in scratch folders and a test home.
 * plutil is replaced by a fake tool whose output and recorded arguments the tests control. The
 * JSON form of an entry is checked for key order: ten shared keys, and four more for Linux
 * records.
 */
#include "commands/uninstaller/inventory.hpp"

#include <gtest/gtest.h>

#include <map>

#include "commands/uninstaller/bundle_fixture.hpp"
#include "commands/uninstaller/info_plist.hpp"
#include "shell/command_table.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// Matches on the exact path string. nullptr means no entry, which the tests use to assert that a
// folder was left out.
const AppEntry* by_path(const std::vector<AppEntry>& list, const fs::path& p) {
  for (const auto& a : list)
    if (a.path == p.string()) return &a;
  return nullptr;
}

TEST(InfoPlist, ReadsBinaryAndXmlDictionariesOnly) {
  const std::vector<std::pair<std::string, std::string>> kv = {{"CFBundleIdentifier", "com.example.été"},
                                                               {"CFBundleName", "Été"}};
  // Both serialisations of the same dictionary, including non-ASCII UTF-8 text, must read back
  // identically. An absent key gives an empty optional, not an empty string.
  for (auto form : {PlistForm::Xml, PlistForm::Binary}) {
    const auto d = parse_property_list(plist_bytes(kv, form));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->str("CFBundleIdentifier"), "com.example.été");
    EXPECT_EQ(d->str("CFBundleName"), "Été");
    EXPECT_FALSE(d->str("CFBundleVersion"));
  }
  // Empty input, plain text, a bplist00 header followed by garbage, and an array root all give no
  // dictionary.
  EXPECT_FALSE(parse_property_list(""));
  EXPECT_FALSE(parse_property_list("not a plist"));
  EXPECT_FALSE(parse_property_list("bplist00garbage"));
  EXPECT_FALSE(parse_property_list("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>"));
  // Non-string values are not strings.
  const auto mixed = parse_property_list(
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleName</key><integer>3</integer>"
      "<key>CFBundleShortVersionString</key><string></string></dict></plist>");
  // str returns nothing for an integer value, but returns an empty string value as "", which is
  // distinct from absent.
  ASSERT_TRUE(mixed);
  EXPECT_FALSE(mixed->str("CFBundleName"));
  EXPECT_EQ(mixed->str("CFBundleShortVersionString"), "");
}

TEST(Inventory, EntriesFromBundleFixtures) {
  const auto dir = scratch_dir("Applications");
  const auto home = test_home();
  struct C {
    std::string entry;
    BundleSpec spec;
    bool listed;
    std::string name, bundle_id;
    std::optional<std::string> version;
    bool is_system;
  };
  // Each row names a folder, its spec, whether it is listed, and the expected name, identifier,
  // version and system flag. A present but empty CFBundleDisplayName falls back to the folder
  // name, not to CFBundleName. An empty version string stays "" rather than absent. The .app
  // suffix matches in any letter case but must be exactly that suffix.
  std::vector<C> cases = {
      {"Xml.app", xml_plist({{"CFBundleIdentifier", "com.example.xml"}, {"CFBundleName", "Xml Name"}, {"CFBundleShortVersionString", "1.2"}}),
       true, "Xml Name", "com.example.xml", "1.2", false},
      {"Bin.app", binary_plist({{"CFBundleIdentifier", "org.example.bin"}, {"CFBundleDisplayName", "Binary Shown"}, {"CFBundleName", "Bin"}}),
       true, "Binary Shown", "org.example.bin", std::nullopt, false},
      {"Upper.APP", binary_plist({{"CFBundleName", "Upper"}, {"CFBundleShortVersionString", ""}}), true, "Upper", "", "", false},
      {"Mixed.aPp", BundleSpec{}, true, "Mixed", "", std::nullopt, false},
      {"EmptyShown.app", xml_plist({{"CFBundleDisplayName", ""}, {"CFBundleName", "Named"}}), true, "EmptyShown", "", std::nullopt, false},
      {"EmptyName.app", xml_plist({{"CFBundleName", ""}}), true, "EmptyName", "", std::nullopt, false},
      {"Apple.app", xml_plist({{"CFBundleIdentifier", "com.apple.Safari"}}), true, "Apple", "com.apple.Safari", std::nullopt, true},
      {"NotApple.app", xml_plist({{"CFBundleIdentifier", "com.apples.x"}}), true, "NotApple", "com.apples.x", std::nullopt, false},
      {"Broken.app", raw_plist("<plist><dict><key>x</dict>"), true, "Broken", "", std::nullopt, false},
      {"Bare.app", without_plist(), true, "Bare", "", std::nullopt, false},
      {"Longer.apps", BundleSpec{}, false, "", "", std::nullopt, false},
      {"Short.ap", BundleSpec{}, false, "", "", std::nullopt, false},
      {"Readme.txt", BundleSpec{}, false, "", "", std::nullopt, false},
  };
  // make_bundle always creates folders, so Longer.apps, Short.ap and Readme.txt are bundle-shaped
  // too; only their suffix keeps them out.
  for (const auto& c : cases) make_bundle(dir, c.entry, c.spec);
  // 20000 bytes of filler make Xml.app's size measurable; it is checked below as at least 20000.
  write_filler(dir / "Xml.app/Contents/MacOS/xml", 20000);
  // A symbolic link to a bundle is not listed: 13 rows minus 3 unlisted give the 10 entries
  // expected.
  fs::create_symlink(dir / "Xml.app", dir / "Link.app");

  std::vector<AppEntry> list;
  collect_apps(dir, "system", home, list);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_FALSE(by_path(list, dir / "Link.app"));
  for (const auto& c : cases) {
    const AppEntry* a = by_path(list, dir / c.entry);
    ASSERT_EQ(a != nullptr, c.listed) << c.entry;
    if (!a) continue;
    EXPECT_EQ(a->name, c.name) << c.entry;
    EXPECT_EQ(a->bundle_id, c.bundle_id) << c.entry;
    EXPECT_EQ(a->version, c.version) << c.entry;
    EXPECT_EQ(a->is_system, c.is_system) << c.entry;
    EXPECT_EQ(a->location, "system");
    // Outside the Steam case, the size and footprint both equal the bundle's own bytes.
    EXPECT_EQ(a->size_bytes, a->bundle_bytes);
    EXPECT_EQ(a->footprint_bytes, a->bundle_bytes);
    EXPECT_FALSE(a->steam_app_id);
  }
  EXPECT_GE(by_path(list, dir / "Xml.app")->bundle_bytes, 20000u);

  const Json j = to_json(*by_path(list, dir / "Xml.app"));
  std::vector<std::string> keys;
  // Keys are collected in iteration order, so the expected list fixes the order in which to_json
  // emits them.
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "bundleId", "path", "sizeBytes", "bundleBytes", "footprintBytes",
                                            "steamAppId", "version", "isSystem", "location"}));
  EXPECT_TRUE(j["steamAppId"].is_null());

  // A folder that cannot be listed adds nothing.
  collect_apps(dir / "missing", "user", home, list);
  // collect_apps appends to list rather than clearing it, so the earlier 10 entries remain.
  EXPECT_EQ(list.size(), 10u);
}

TEST(Inventory, MalformedPlistIsReadThroughPlutil) {
  const auto dir = scratch_dir("Applications");
  // An old-style text plist, which the built-in parser does not read, is passed to plutil for
  // conversion to XML on standard output. Here the fake plutil prints the given XML instead.
  const auto bundle = make_bundle(dir, "Odd.app", raw_plist("{ CFBundleName = Odd; }"));
  install_fake_tool("plutil", plist_bytes({{"CFBundleIdentifier", "com.example.odd"}, {"CFBundleName", "Odd Name"}}, PlistForm::Xml));
  std::vector<AppEntry> list;
  collect_apps(dir, "user", test_home(), list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Odd Name");
  EXPECT_EQ(list[0].bundle_id, "com.example.odd");
  EXPECT_EQ(list[0].location, "user");
  const auto calls = fake_tool_calls("plutil");
  ASSERT_FALSE(calls.empty());
  // The first recorded call must convert the bundle's Info.plist path with -convert xml1 -o -,
  // that is, XML written to standard output.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"-convert", "xml1", "-o", "-", (bundle / "Contents/Info.plist").string()}));

  // plutil failing or printing something that is not a dictionary: no property list.
  install_fake_tool("plutil", "", "bad", 1);
  EXPECT_FALSE(read_info_plist(bundle));
  install_fake_tool("plutil", "<plist><array/></plist>");
  EXPECT_FALSE(read_info_plist(bundle));
}

TEST(Inventory, SystemByIdentifierOrResolvedPath) {
  struct C {
    std::string id, path;
    bool system;
  };
  // An identifier starting exactly with com.apple. (case-sensitive) is system whatever its path.
  // Otherwise paths under /System are system, except those under /System/Volumes/Data; a bare
  // /System prefix such as /SystemX does not count.
  const std::vector<C> cases = {
      {"com.apple.Music", "/Users/me/Applications/Music.app", true},
      {"com.apple.", "/Applications/X.app", true},
      {"Com.apple.x", "/Applications/X.app", false},
      {"", "/System/Applications/Calculator.app", true},
      {"", "/System/Volumes/Data/Applications/X.app", false},
      {"", "/System/Volumes/Preboot/X.app", true},
      {"", "/SystemX/Y.app", false},
      {"", "/Applications/Y.app", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_system_app(c.id, c.path), c.system) << c.id << " " << c.path;
}

TEST(Inventory, SortsByFootprintThenLowerCasedName) {
  auto app = [](std::string name, std::uint64_t footprint) {
    AppEntry a;
    a.name = std::move(name);
    a.footprint_bytes = footprint;
    return a;
  };
  // 5001000000 exceeds 32 bits, so this also checks that footprints are compared without
  // truncation. The largest footprint comes first, and ties are ordered by lower-cased name.
  std::vector<AppEntry> apps = {app("beta", 10), app("Alpha", 10), app("Big", 2000000000),
                                app("Game", 5001000000), app("Éclair", 10), app("echo", 10),
                                app("alpha", 10), app("ÉCLAIR", 10)};
  sort_apps(apps);
  std::vector<std::string> names;
  for (const auto& a : apps) names.push_back(a.name);
  // "alpha" equals "Alpha" once lower-cased, so they keep their order; "é" (0xC3 0xA9) sorts
  // after every ASCII letter byte by byte.
  EXPECT_EQ(names, (std::vector<std::string>{"Game", "Big", "Alpha", "alpha", "beta", "echo", "Éclair", "ÉCLAIR"}));
}

TEST(Inventory, SteamLauncherFootprintIncludesTheGame) {
  const auto home = test_home();
  const auto dir = home / "Applications";
  BundleSpec spec;
  spec.plist = {{"CFBundleExecutable", "run"}, {"CFBundleName", "Dota"}};
  // The launcher script names game id 570 after rungameid/, which collect_apps records as
  // steam_app_id.
  spec.files["MacOS/run"] = "#!/bin/sh\nopen steam://rungameid/570\n";
  make_bundle(dir, "Dota.app", spec);
  write_filler(dir / "Dota.app/Contents/Resources/data.bin", 1000000);
  // The manifest for id 570 gives SizeOnDisk 5000000000, which is added to the bundle bytes to
  // form the footprint.
  write_manifest(home, "570", "\"AppState\"\n{\n\t\"SizeOnDisk\"\t\"5000000000\"\n}\n");
  make_bundle(dir, "Plain.app", {});

  std::vector<AppEntry> list;
  collect_apps(dir, "user", home, list);
  const AppEntry* dota = by_path(list, dir / "Dota.app");
  ASSERT_TRUE(dota);
  EXPECT_EQ(dota->steam_app_id, "570");
  EXPECT_GE(dota->bundle_bytes, 1000000u);
  // The upper bound leaves room for the plist and script beyond the 1000000-byte filler, and shows
  // the game's size is not counted in bundle_bytes.
  EXPECT_LT(dota->bundle_bytes, 1100000u);
  EXPECT_EQ(dota->footprint_bytes, dota->bundle_bytes + 5000000000u);
  EXPECT_FALSE(by_path(list, dir / "Plain.app")->steam_app_id);
}

TEST(Inventory, CommandListsTheUserFolderOrFailsWithoutHome) {
  const auto home = test_home();
  make_bundle(home / "Applications", "Small.app", xml_plist({{"CFBundleName", "small"}}));
  BundleSpec big;
  big.plist = {{"CFBundleName", "Big"}};
  // The 300000-byte blob below makes Big.app sort before Small.app by footprint. The name comes
  // from CFBundleName, so "small" stays lower-case.
  make_bundle(home / "Applications", "Big.app", big);
  write_filler(home / "Applications/Big.app/Contents/Resources/blob", 300000);

  AppHandle mac;
  mac.platform = Platform::Macos;
  auto out = invoke_and_wait(mac, "list_applications", Json::object());
  ASSERT_TRUE(out && out->ok) << (out ? out->value.dump() : "unknown");
  std::vector<std::string> user;
  for (const auto& a : out->value)
    if (a["location"] == "user") user.push_back(a["name"]);
  EXPECT_EQ(user, (std::vector<std::string>{"Big", "small"}));

  // With HOME removed, both platforms must fail with a message that starts with this prefix, which
  // rfind at position 0 checks.
  unsetenv("HOME");
  for (const Platform p : {Platform::Macos, Platform::Linux}) {
    AppHandle app;
    app.platform = p;
    auto failed = invoke_and_wait(app, "list_applications", Json::object());
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->value.get<std::string>().rfind("Could not resolve $HOME: ", 0), 0u);
  }
}

TEST(Inventory, SystemFoldersAreReadBelowTheHandlesSystemRoot) {
  const auto home = test_home();
  const auto root = scratch_dir("root");
  make_bundle(root / "Applications", "Tool.app", xml_plist({{"CFBundleName", "Tool"}}));
  make_bundle(root / "Applications/Utilities", "Util.app", xml_plist({{"CFBundleName", "Util"}}));
  // Only Applications and its Utilities subfolder are scanned, so Hidden.app, one level deeper, is
  // not listed.
  make_bundle(root / "Applications/Utilities/Deeper", "Hidden.app", {});
  make_bundle(home / "Applications", "Mine.app", xml_plist({{"CFBundleName", "Mine"}}));

  AppHandle app;
  // system_root moves the system folders under the scratch root. Tool's path therefore starts with
  // root, while the user folder still comes from the test home.
  app.system_root = root;
  app.platform = Platform::Macos;
  auto out = invoke_and_wait(app, "list_applications", Json::object());
  ASSERT_TRUE(out && out->ok) << (out ? out->value.dump() : "unknown");
  std::map<std::string, std::string> where;
  for (const auto& a : out->value) where[a["name"]] = a["location"];
  EXPECT_EQ(where, (std::map<std::string, std::string>{{"Mine", "user"}, {"Tool", "system"}, {"Util", "system"}}));
  for (const auto& a : out->value) {
    if (a["name"] != "Tool") continue;
    EXPECT_EQ(a["path"], (root / "Applications/Tool.app").string());
  }
}

TEST(Inventory, LinuxRecordsAddTheirOwnKeysAfterTheTenCommonOnes) {
  AppEntry mac;
  mac.name = "Mac";
  std::vector<std::string> keys;
  const Json m = to_json(mac);
  for (auto it = m.begin(); it != m.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "bundleId", "path", "sizeBytes", "bundleBytes", "footprintBytes",
                                            "steamAppId", "version", "isSystem", "location"}));

  AppEntry linux_app;
  linux_app.kind = kAppFlatpakUser;
  linux_app.package = "org.gnome.Maps";
  linux_app.match_keys.flatpak_id = "org.gnome.Maps";
  linux_app.match_keys.desktop_stem = "org.gnome.Maps";
  const Json j = to_json(linux_app);
  keys.clear();
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // Four more keys follow the ten common ones, with kind at index 10. An unset desktop file and WM
  // class appear as null.
  EXPECT_EQ(keys.size(), 14u);
  EXPECT_EQ(keys[10], "kind");
  EXPECT_EQ(j["kind"], "flatpak-user");
  EXPECT_EQ(j["package"], "org.gnome.Maps");
  EXPECT_TRUE(j["desktopFile"].is_null());
  EXPECT_EQ(j["matchKeys"]["flatpakId"], "org.gnome.Maps");
  EXPECT_TRUE(j["matchKeys"]["wmClass"].is_null());
}

}  // namespace
}  // namespace vornix
