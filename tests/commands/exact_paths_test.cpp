// A name that is not UTF-8 beside its look-alike (the same name with U+FFFD, which is what the
// lossy text of the first reads as): each result that lists the first gives its exact file URI,
// and sending that back moves that file and never the look-alike. The lossy text is refused.
#include <gtest/gtest.h>

#include <functional>

#include "base/path_uri.hpp"
#include "commands/uninstaller/bundle_fixture.hpp"
#include "support/command_harness.hpp"
#include "support/fixture_files.hpp"
#include "support/home_trash.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

const std::string kBad = "photo\xFF.jpg";                  // not UTF-8
const std::string kLookAlike = "photo\xEF\xBF\xBD.jpg";    // the text the first one reads as

struct Flow {
  const char* name;
  fs::path folder;                            // where the pair lies, under HOME
  std::function<void(const fs::path&)> make;  // one item of the pair
  std::function<void()> extra;                // anything else the scan needs
  std::string scan;
  Json scan_args;
  std::function<Json(const Json&)> records;  // the listed records that name items
  std::string trash;
};

std::vector<Flow> flows() {
  const fs::path h = test_home();
  return {
      {"smart scan items", h / "Library/Caches", [](const fs::path& p) { write_text(p, "cache"); }, [] {},
       "run_smart_scan", Json::object(), [](const Json& r) { return r["categories"][0]["items"]; }, "trash_paths"},
      {"duplicate files", h / "Documents", [](const fs::path& p) { pattern_file(p, 4096, 7); },
       [h] { pattern_file(h / "Downloads/copy.jpg", 4096, 7); }, "scan_duplicates",
       Json{{"root", nullptr}, {"minBytes", 1}, {"excludes", nullptr}},
       [](const Json& r) { return r["groups"][0]["files"]; }, "trash_selected"},
      {"disk map nodes", h / "Maps", [](const fs::path& p) { allocate_file(p / "blob", 50 << 20); }, [] {},
       "scan_disk_usage", Json{{"root", (h / "Maps").string()}}, [](const Json& r) { return r["children"]; },
       "trash_lens_paths"},
  };
}

// The record whose exact path is `path`, by its URI; null when none carries it.
Json record_of(const Json& records, const fs::path& path) {
  for (const Json& r : records)
    if (r.value("pathUri", "") == file_uri(path.native())) return r;
  return nullptr;
}

Json one(const std::string& text) { return Json{{"paths", Json::array({text})}}; }

TEST(ExactPaths, TheListedFileIsTheFileMovedNeverItsLookAlike) {
  for (const Flow& f : flows()) {
    SCOPED_TRACE(f.name);
    fs::remove_all(home_trash_files().parent_path());  // the Trash with its records, so names repeat
    const fs::path bad = f.folder / kBad, look_alike = f.folder / kLookAlike;
    fs::create_directories(f.folder);
    f.make(bad);
    f.make(look_alike);
    f.extra();

    const Outcome scanned = testing::call_command(f.scan, f.scan_args);
    ASSERT_TRUE(scanned.ok) << scanned.value.dump();
    const Json rec = record_of(f.records(scanned.value), bad);
    ASSERT_FALSE(rec.is_null()) << f.records(scanned.value).dump();
    EXPECT_EQ(rec["path"], (f.folder / kLookAlike).string());  // the readable text stays
    // The look-alike's text is exact but could be mistaken for a lossy one: it has its URI too.
    EXPECT_FALSE(record_of(f.records(scanned.value), look_alike).is_null());

    // The readable text could be either: refused, and nothing moves.
    const Outcome lossy = testing::call_command(f.trash, one(rec["path"]));
    EXPECT_FALSE(lossy.ok);
    EXPECT_EQ(lossy.value.get<std::string>().rfind("Refused: path is ambiguous", 0), 0u) << lossy.value;
    EXPECT_TRUE(fs::exists(bad));
    EXPECT_TRUE(fs::exists(look_alike));

    const Outcome moved = testing::call_command(f.trash, one(rec["pathUri"]));
    ASSERT_TRUE(moved.ok) << moved.value.dump();
    EXPECT_EQ(moved.value, Json::array({rec["pathUri"]}));
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_TRUE(fs::exists(home_trash_files() / kBad));
    EXPECT_TRUE(fs::exists(look_alike));
    fs::remove_all(f.folder);
    fs::remove_all(test_home() / "Downloads");
  }
}

TEST(ExactPaths, ALossyTextAloneIsRefusedNeverSkipped) {
  for (const Flow& f : flows()) {
    SCOPED_TRACE(f.name);
    const fs::path bad = f.folder / kBad;
    fs::create_directories(f.folder);
    f.make(bad);
    f.make(f.folder / "photo.jpg");
    f.extra();
    const Outcome scanned = testing::call_command(f.scan, f.scan_args);
    ASSERT_TRUE(scanned.ok) << scanned.value.dump();
    const Json rec = record_of(f.records(scanned.value), bad);
    ASSERT_FALSE(rec.is_null()) << f.records(scanned.value).dump();

    const Outcome lossy = testing::call_command(f.trash, one(rec["path"]));
    EXPECT_FALSE(lossy.ok);
    EXPECT_EQ(lossy.value, "Refused: path names no item exactly (a name that is not valid UTF-8 was replaced) — "
                           "scan again: " + (f.folder / kLookAlike).string());
    EXPECT_TRUE(fs::exists(bad));
    fs::remove_all(f.folder);
    fs::remove_all(test_home() / "Downloads");
  }
}

TEST(ExactPaths, TheMapOpensAndRevealsAFolderByItsUri) {
  const fs::path folder = test_home() / "Maps" / kBad;
  allocate_file(folder / "inner" / "blob", 50 << 20);
  write_text(test_home() / "Maps" / kLookAlike, "look-alike");
  const std::string uri = file_uri(folder.native());

  const Outcome opened = testing::call_command("scan_disk_usage", Json{{"root", uri}});
  ASSERT_TRUE(opened.ok) << opened.value.dump();
  EXPECT_EQ(opened.value["pathUri"], uri);
  EXPECT_EQ(opened.value["children"][0]["pathUri"], file_uri((folder / "inner").native()));

  install_fake_tool("gdbus");
  EXPECT_TRUE(testing::call_command("reveal_in_finder", Json{{"path", uri}}).ok);
  const auto calls = fake_tool_calls("gdbus");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0][8], "['" + uri + "']");
}

TEST(ExactPaths, MalformedUrisAreRefused) {
  for (const std::string bad : {"file://relative", "file:///a%2", "file:///a%zz", "file:///a%00b", "file://"}) {
    const Outcome r = testing::call_command("trash_paths", one(bad));
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_EQ(r.value, "Refused: not a valid file URI: " + bad);
  }
}

// The Applications view: an application and a leftover whose names are not UTF-8, each beside
// its look-alike. The leftovers are asked for, and the removal made, through the listed URIs.
TEST(ExactPaths, TheApplicationAndLeftoverListedAreTheOnesUninstalled) {
  const fs::path apps = test_home() / "Applications", prefs = test_home() / "Library/Preferences";
  const BundleSpec plist = xml_plist({{"CFBundleIdentifier", "com.example.tool"}});
  const fs::path bad = make_bundle(apps, "Tool\xFF.app", plist);
  const fs::path look_alike = make_bundle(apps, "Tool\xEF\xBF\xBD.app", plist);
  const fs::path bad_pref = prefs / "com.example.tool\xFF.plist", look_alike_pref = prefs / "com.example.tool\xEF\xBF\xBD.plist";
  write_text(bad_pref, "p");
  write_text(look_alike_pref, "p");

  const Outcome listed = testing::call_command("list_applications");
  ASSERT_TRUE(listed.ok) << listed.value.dump();
  const Json app = record_of(listed.value, bad);
  ASSERT_FALSE(app.is_null()) << listed.value.dump();
  EXPECT_EQ(app["path"], look_alike.string());
  EXPECT_FALSE(record_of(listed.value, look_alike).is_null());

  const auto residues_of = [](const Json& app_path) {
    return testing::call_command("find_residues",
                                 Json{{"bundleId", "com.example.tool"}, {"appName", "Tool"}, {"appPath", app_path}});
  };
  const Outcome unclear = residues_of(app["path"]);
  EXPECT_FALSE(unclear.ok);
  EXPECT_EQ(unclear.value.get<std::string>().rfind("Refused: path is ambiguous", 0), 0u) << unclear.value;
  const Outcome found = residues_of(app["pathUri"]);
  ASSERT_TRUE(found.ok) << found.value.dump();
  const Json pref = record_of(found.value, bad_pref);
  ASSERT_FALSE(pref.is_null()) << found.value.dump();
  EXPECT_EQ(pref["path"], look_alike_pref.string());

  // The readable texts could be either: refused, and nothing moves.
  const Outcome lossy =
      testing::call_command("uninstall_app", Json{{"appPath", app["path"]}, {"residuePaths", Json::array({pref["path"]})}});
  EXPECT_FALSE(lossy.ok);
  EXPECT_EQ(lossy.value.get<std::string>().rfind("Refused: path is ambiguous", 0), 0u) << lossy.value;
  EXPECT_TRUE(fs::exists(bad));
  EXPECT_TRUE(fs::exists(bad_pref));

  // The listed application is the one judged: a bundle name that is not UTF-8 is refused as a
  // bundle, and its look-alike stays.
  const Outcome refused = testing::call_command(
      "uninstall_app", Json{{"appPath", app["pathUri"]}, {"residuePaths", Json::array({pref["pathUri"]})}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value, "Refused: path is not within any whitelisted location: " + look_alike.string());
  EXPECT_TRUE(fs::exists(look_alike / "Contents/Info.plist"));
  EXPECT_TRUE(fs::exists(bad_pref));

  // The look-alike, listed with its own URI, goes with the leftover that is not UTF-8.
  const Json other_app = record_of(listed.value, look_alike);
  const Outcome moved = testing::call_command(
      "uninstall_app", Json{{"appPath", other_app["pathUri"]}, {"residuePaths", Json::array({pref["pathUri"]})}});
  ASSERT_TRUE(moved.ok) << moved.value.dump();
  EXPECT_EQ(moved.value, Json::array({other_app["pathUri"], pref["pathUri"]}));
  EXPECT_FALSE(fs::exists(look_alike));
  EXPECT_FALSE(fs::exists(bad_pref));
  EXPECT_TRUE(fs::exists(bad / "Contents/Info.plist"));
  EXPECT_TRUE(fs::exists(look_alike_pref));

  // Alone, the lossy text names nothing: refused, never an empty answer.
  const fs::path other = make_bundle(apps, "Other\xFF.app", {});
  const Outcome alone = testing::call_command(
      "uninstall_app", Json{{"appPath", (apps / "Other\xEF\xBF\xBD.app").string()}, {"residuePaths", Json::array()}});
  EXPECT_FALSE(alone.ok);
  EXPECT_EQ(alone.value.get<std::string>().rfind("Refused: path names no item exactly", 0), 0u) << alone.value;
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
}  // namespace vornix
