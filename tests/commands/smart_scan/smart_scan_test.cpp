// The whole smart scan over the fixture home: what each category finds, its progress events,
// and the edge cases of the rules.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>

#include "base/path_text.hpp"
#include "command/events.hpp"
#include "commands/smart_scan/run_scan.hpp"
#include "fs_walk/fs_walk.hpp"
#include "support/command_harness.hpp"
#include "support/fixture_home.hpp"
#include "support/home_trash.hpp"
#include "support/recorded_events.hpp"
#include "support/test_env.hpp"
#include "support/without_dac_override.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::test_home;
using testing::write_text;

// Holds one decoded progress event. The defaulted == compares all four fields.
struct Progress {
  std::string category;
  std::uint64_t items, bytes;
  bool done;
  bool operator==(const Progress&) const = default;
};

// Collects every "scan://progress" event, and can run a hook on each as it arrives.
struct Recorder {
  EventBus bus;
  std::mutex m;
  std::vector<Progress> events;
  std::function<void(const Progress&)> hook;
  // The handle points only at the recorder's own bus; its other two members are null.
  AppHandle app{&bus, nullptr, nullptr};

  Recorder() {
    bus.listen([this](const std::string& name, const std::string& payload) {
      if (name != "scan://progress") return;
      const Json j = Json::parse(payload);
      std::vector<std::string> keys;
      for (const auto& [k, v] : j.items()) keys.push_back(k);
      EXPECT_EQ(keys, (std::vector<std::string>{"category", "itemsScanned", "bytes", "done"}));
      Progress p{j["category"], j["itemsScanned"], j["bytes"], j["done"]};
      // The hook runs before the lock is taken, so it never holds m while it changes files during
      // a scan.
      if (hook) hook(p);
      std::lock_guard<std::mutex> lk(m);
      events.push_back(p);
    });
  }
};

// Gives the scan no application folders and exactly one trash folder: the test home's Trash, with
// its parent, its files folder and an empty volume name. Full Disk Access is reported as missing.
ScanSources no_outside_sources() {
  ScanSources s;
  s.app_folders = {};
  // A lambda, so the trash folders are worked out again at each scan after a test has reshaped
  // them.
  s.trash_folders = []() -> Result<std::vector<TrashFolder>> {
    const fs::path files = testing::home_trash_files();
    return std::vector<TrashFolder>{{files.parent_path(), files, ""}};
  };
  s.full_disk_access = [] { return false; };  // as on a Mac without the permission
  return s;
}

// Throws when the id is missing, so a lost category fails the test instead of reading a bad
// reference.
const ScanCategoryResult& category(const ScanResult& r, const std::string& id) {
  for (const auto& c : r.categories)
    if (c.id == id) return c;
  throw std::runtime_error("no category " + id);
}

// A multiset, because app-leftovers can list the same stem more than once (three "com.example.app"
// items here).
std::multiset<std::string> names(const ScanCategoryResult& c) {
  std::multiset<std::string> out;
  for (const auto& it : c.items) out.insert(it.name);
  return out;
}

const ScanItem& item(const ScanCategoryResult& c, const std::string& name) {
  for (const auto& it : c.items)
    if (it.name == name) return it;
  throw std::runtime_error("no item " + name + " in " + c.id);
}

// The ten category ids in the order the scan result and category_defs() are expected to use.
const std::vector<std::string> kIds = {"system-caches", "browser-caches", "dev-files",  "xcode-large",   "ios-backups",
                                       "app-leftovers", "old-logs",       "installers", "old-downloads", "trash"};

TEST(SmartScan, FixtureHomeGivesWhatEachRuleAsksFor) {
  const auto fx = testing::build_fixture_home(test_home());
  Recorder rec;
  const ScanResult r = run_scan_in(rec.app, fx.home, no_outside_sources(), scan_places_macos(fx.home));
  const fs::path H = fx.home;

  using M = std::multiset<std::string>;
  // The expected item names per category. Names are compared as multisets, since the result is
  // ordered by size, not by name.
  const std::map<std::string, M> expected = {
      {"system-caches", {"com.example.editor", "com.example.empty"}},
      {"browser-caches", {"com.apple.Safari", "Google/Chrome", "Firefox", "BraveSoftware"}},
      {"dev-files",
       {"App-abcdefgh", "Tool-12345678", "content-v2", "index-v5", "downloads", "api", "17.2 (21C62)", "dyld"}},
      {"xcode-large",
       {"iPhone 15 (simulateur)", "iPad Air (simulateur)", "Simulateur C1B2C3D4", "Simulateur E1B2C3D4", "2024-05-01"}},
      {"ios-backups", {"iPhone de Jean — iPhone 14", "iPad Pro", "Marie", "Sauvegarde 00008130"}},
      {"app-leftovers", {"com.example.app", "com.example.app", "com.example.app", "net.gone-app.client"}},
      {"old-logs", {"DiagnosticReports", "com.example.editor.log", "empty.log"}},
      {"installers", {"Setup.DMG", "tool.pkg", "future.img"}},
      {"old-downloads", {"old-project", "report.pdf"}},
      {"trash", {"old.zip", "Old Folder"}},
  };
  ASSERT_EQ(r.categories.size(), 10u);
  for (std::size_t i = 0; i < kIds.size(); ++i) {
    const auto& c = r.categories[i];
    EXPECT_EQ(c.id, kIds[i]);
    EXPECT_EQ(names(c), expected.at(c.id)) << c.id;
    EXPECT_EQ(c.item_count, c.items.size());
    std::uint64_t sum = 0;
    // For each item: its bytes match a fresh dir_size of its path, its path lies under the home,
    // sizes never grow down the list, and only installers and old-downloads carry an age.
    for (std::size_t k = 0; k < c.items.size(); ++k) {
      const auto& it = c.items[k];
      sum += it.bytes;
      EXPECT_EQ(it.bytes, dir_size(it.path).bytes) << it.path;
      EXPECT_TRUE(path_starts_with(it.path, H)) << it.path;
      if (k > 0) {
        EXPECT_GE(c.items[k - 1].bytes, it.bytes);
      }
      if (c.id != "installers" && c.id != "old-downloads") {
        EXPECT_EQ(it.age_days, std::nullopt) << it.path;
      }
    }
    EXPECT_EQ(c.total_bytes, sum) << c.id;
    EXPECT_FALSE(c.access_denied);
  }
  // The sources report no Full Disk Access, and the result passes that through.
  EXPECT_FALSE(r.full_disk_access);

  // Google's own folder is not a system cache; its Chrome folder is a browser cache.
  EXPECT_EQ(item(category(r, "browser-caches"), "Google/Chrome").path, path_text(H / "Library/Caches/Google/Chrome"));
  EXPECT_EQ(item(category(r, "system-caches"), "com.example.empty").bytes, 0u);
  EXPECT_EQ(item(category(r, "old-logs"), "empty.log").bytes, 0u);
  EXPECT_EQ(item(category(r, "xcode-large"), "Simulateur C1B2C3D4").path,
            path_text(H / "Library/Developer/CoreSimulator/Devices/C1B2C3D4-0000-4000-8000-000000000003"));
  EXPECT_EQ(item(category(r, "installers"), "Setup.DMG").age_days, std::optional<std::uint32_t>(10));
  EXPECT_EQ(item(category(r, "installers"), "tool.pkg").age_days, std::optional<std::uint32_t>(200));
  // future.img is listed as an installer but has no age, matching age_days giving none for a time
  // ahead of now.
  EXPECT_EQ(item(category(r, "installers"), "future.img").age_days, std::nullopt);
  // old-project is 91 days old, just past the 90-day limit that old_download_age applies.
  EXPECT_EQ(item(category(r, "old-downloads"), "old-project").age_days, std::optional<std::uint32_t>(91));
  EXPECT_EQ(item(category(r, "old-downloads"), "report.pdf").age_days, std::optional<std::uint32_t>(120));
  // The folder counts its content, though only its own time decides its age.
  EXPECT_GT(item(category(r, "old-downloads"), "old-project").bytes, 0u);
}

TEST(SmartScan, EveryCategoryAnnouncesStartItemsAndEnd) {
  const auto fx = testing::build_fixture_home(test_home());
  Recorder rec;
  const ScanResult r = run_scan_in(rec.app, fx.home, no_outside_sources(), scan_places_macos(fx.home));
  std::vector<Progress> expected;
  for (const auto& c : r.categories) {
    // Each category opens with an event of zero items, zero bytes and done false.
    expected.push_back({c.id, 0, 0, false});
    std::uint64_t bytes = 0;
    // Events follow discovery order, so only the running count and the final total are known
    // from the sorted result; the running bytes are checked against the end.
    for (std::uint64_t k = 1; k <= c.item_count; ++k) expected.push_back({c.id, k, 0, false});
    for (const auto& it : c.items) bytes += it.bytes;
    // The closing event carries the full count, the summed bytes and done true.
    expected.push_back({c.id, c.item_count, bytes, true});
  }
  ASSERT_EQ(rec.events.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rec.events[i].category, expected[i].category) << i;
    EXPECT_EQ(rec.events[i].items, expected[i].items) << i;
    EXPECT_EQ(rec.events[i].done, expected[i].done) << i;
    if (expected[i].done || expected[i].items == 0) {
      EXPECT_EQ(rec.events[i].bytes, expected[i].bytes) << i;
    }
    if (i > 0 && rec.events[i].category == rec.events[i - 1].category) {
      EXPECT_GE(rec.events[i].bytes, rec.events[i - 1].bytes) << i;
    }
  }
}

TEST(SmartScan, DeveloperFilesAnnounceTheirItemsOnlyOnceEveryRootIsMeasured) {
  const auto fx = testing::build_fixture_home(test_home());
  Recorder rec;
  const fs::path last_root = fx.home / "Library/Developer/CoreSimulator/Caches";
  bool added = false;
  // When the first item is announced, a new child appears in the last root. Had the items been
  // announced root by root, the last root would not be measured yet and would list it.
  rec.hook = [&](const Progress& p) {
    // This fires once, on the first dev-files item event and not on the closing one.
    if (p.category == "dev-files" && p.items == 1 && !p.done && !added) {
      added = true;
      // Writes 10,000 bytes into a new "late" folder under the last dev-files root.
      testing::write_bytes(last_root / "late/file", 10'000);
    }
  };
  const ScanResult r = run_scan_in(rec.app, fx.home, no_outside_sources(), scan_places_macos(fx.home));
  ASSERT_TRUE(added);
  // No "late" item in the result shows that every dev-files root had been listed before the first
  // item was announced.
  EXPECT_EQ(names(category(r, "dev-files")).count("late"), 0u);
  // The old logs, in contrast, are announced one by one as found.
  added = false;
  rec.hook = [&](const Progress& p) {
    if (p.category == "old-logs" && p.items == 1 && !p.done && !added) {
      added = true;
      std::error_code ec;
      // The error_code overload keeps a failed removal from throwing inside the event listener.
      fs::remove_all(fx.home / "Library/Logs", ec);
    }
  };
  const ScanResult again = run_scan_in(rec.app, fx.home, no_outside_sources(), scan_places_macos(fx.home));
  ASSERT_TRUE(added);
  // Listed before the removal, so all three are items, measured after it (0 bytes).
  EXPECT_EQ(category(again, "old-logs").item_count, 3u);
}

TEST(SmartScan, EmptyHomeGivesTenEmptyCategories) {
  Recorder rec;
  // The home is left empty here, so no rule finds anything.
  const ScanResult r = run_scan_in(rec.app, test_home(), no_outside_sources(), scan_places_macos(test_home()));
  ASSERT_EQ(r.categories.size(), 10u);
  for (std::size_t i = 0; i < kIds.size(); ++i) {
    const auto& c = r.categories[i];
    const CategoryDef& d = category_defs()[i];
    EXPECT_EQ(c.id, kIds[i]);
    EXPECT_EQ(c.label, d.label);
    EXPECT_EQ(c.description, d.description);
    EXPECT_EQ(c.kind, d.kind);
    EXPECT_EQ(c.preselectable, d.preselectable);
    EXPECT_EQ(c.item_count, 0u);
    EXPECT_EQ(c.total_bytes, 0u);
    EXPECT_TRUE(c.items.empty());
    EXPECT_FALSE(c.access_denied);
  }
  // Twenty events: one opening and one closing event for each of the ten categories, with no item
  // events between them.
  EXPECT_EQ(rec.events.size(), 20u);
  const Json j = to_json(r);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  // The top-level JSON has exactly these two keys, in this order.
  EXPECT_EQ(keys, (std::vector<std::string>{"categories", "fullDiskAccess"}));
  // Index 3 is xcode-large in the fixed category order.
  EXPECT_EQ(j["categories"][3].dump(),
            R"({"id":"xcode-large","label":"Contenus Xcode volumineux","description":"Anciens simulateurs et archives — à vous de choisir","totalBytes":0,"itemCount":0,"kind":"list-only","preselectable":false,"items":[],"accessDenied":false})");
}

TEST(SmartScan, CategoryDefinitionsAreTheTen) {
  struct Row {
    const char *id, *label, *description, *kind;
    bool pre;
  };
  const std::vector<Row> rows = {
      {"system-caches", "Caches système", "macOS les recrée au besoin", "cleanable", true},
      {"browser-caches", "Caches de navigateurs", "Données mises en cache par les navigateurs", "cleanable", true},
      {"dev-files", "Fichiers de développement", "Caches d'outils et de projets", "cleanable", true},
      {"xcode-large", "Contenus Xcode volumineux", "Anciens simulateurs et archives — à vous de choisir", "list-only", false},
      {"ios-backups", "Sauvegardes iPhone / iPad", "Supprimez seulement celles dont vous n'avez plus besoin", "list-only", false},
      {"app-leftovers", "Résidus d'apps désinstallées", "Réglages d'apps qui ne sont plus installées — vérifiez avant de retirer", "list-only", false},
      {"old-logs", "Journaux anciens", "Anciens journaux d'applications", "cleanable", true},
      {"installers", "Installeurs inutilisés", "Fichiers .dmg / .pkg / .iso restés dans Téléchargements", "list-only", false},
      {"old-downloads", "Téléchargements anciens", "Intacts depuis plus de six mois", "list-only", false},
      {"trash", "Corbeille", "En attente de suppression définitive", "trash", false},
  };
  ASSERT_EQ(category_defs().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& d = category_defs()[i];
    // The definition fields are C strings, so EXPECT_STREQ compares their text rather than their
    // pointers.
    EXPECT_STREQ(d.id, rows[i].id);
    EXPECT_STREQ(d.label, rows[i].label);
    EXPECT_STREQ(d.description, rows[i].description);
    EXPECT_STREQ(d.kind, rows[i].kind);
    EXPECT_EQ(d.preselectable, rows[i].pre);
  }
}

TEST(SmartScan, InstalledApplicationsAndVendorsHideTheirPreferences) {
  const auto fx = testing::build_fixture_home(test_home());
  // Spotlight finds one more application (its output has a CR, padding, and non-app lines; its
  // failing status does not matter), and /Applications holds a com.example one.
  const fs::path apps = testing::scratch_dir("Applications");
  testing::write_plist(apps / "Other.App/Contents/Info.plist", {{"CFBundleIdentifier", "net.gone-app.client"}}, false);
  testing::write_plist(apps / "Example Suite.app/Contents/Info.plist", {{"CFBundleIdentifier", "com.example.suite"}},
                       true);
  // The fake mdfind prints CRLF lines, surrounding spaces, a nonexistent app path, a blank line
  // and a line that is not an app, then exits with status 1.
  testing::install_fake_tool("mdfind", "/nowhere/Gone.app\r\n   " + (apps / "Other.App").string() + "  \r\n\nnot-an-app\n",
                             "", 1);
  Recorder rec;
  ScanSources sources = no_outside_sources();
  // net.gone-app.client is no longer a leftover, so the padded "Other.App" line was still read as
  // an installed application.
  EXPECT_EQ(names(category(run_scan_in(rec.app, fx.home, sources, scan_places_macos(fx.home)), "app-leftovers")),
            (std::multiset<std::string>{"com.example.app", "com.example.app", "com.example.app"}));
  // mdfind is called once, with only the application-bundle query.
  EXPECT_EQ(testing::fake_tool_calls("mdfind"),
            (std::vector<std::vector<std::string>>{{"kMDItemContentType == 'com.apple.application-bundle'"}}));
  sources.app_folders = {apps};
  // Adding the apps folder brings in com.example.suite, and with it the com.example.app items
  // disappear too, since both share the vendor prefix "com.example".
  EXPECT_TRUE(category(run_scan_in(rec.app, fx.home, sources, scan_places_macos(fx.home)), "app-leftovers").items.empty());
  const auto ids = installed_bundle_ids(fx.home, sources);
  EXPECT_EQ(ids, (std::set<std::string>{"com.example.suite", "com.installed.tool", "net.gone-app.client",
                                        "org.vendorco.main"}));
}

TEST(SmartScan, TrashDeniedStillListsExternalVolumes) {
  const auto fx = testing::build_fixture_home(test_home(), {.trash_denied = true});
  const fs::path volumes = testing::scratch_dir("Volumes");
  // 70,000 bytes in an external volume's trash, which stays readable while the home Trash is
  // denied.
  testing::write_bytes(volumes / "Backup Disk/.Trash-501/files/old.mov", 70'000);
  // An external trash whose files folder exists but is empty.
  fs::create_directories(volumes / "Empty Disk/.Trash-501/files");
  ScanSources sources = no_outside_sources();
  // The external trash folders carry their volume name, while the home Trash keeps an empty one.
  sources.trash_folders = [&]() -> Result<std::vector<TrashFolder>> {
    const fs::path files = testing::home_trash_files();
    return std::vector<TrashFolder>{
        {files.parent_path(), files, ""},
        {volumes / "Backup Disk/.Trash-501", volumes / "Backup Disk/.Trash-501/files", "Backup Disk"},
        {volumes / "Empty Disk/.Trash-501", volumes / "Empty Disk/.Trash-501/files", "Empty Disk"}};
  };
  ScanResult r;
  // The scan runs without the DAC override, so the denied home Trash is really unreadable even for
  // a privileged process.
  testing::without_dac_override([&] {
    Recorder rec;
    r = run_scan_in(rec.app, fx.home, sources, scan_places_macos(fx.home));
  });
  const auto& trash = category(r, "trash");
  EXPECT_TRUE(trash.access_denied);
  // An external trash is listed as one item named "<volume> (volume externe)", pointing at its
  // files folder and sized with dir_size.
  const auto& ext = item(trash, "Backup Disk (volume externe)");
  EXPECT_EQ(ext.path, path_text(volumes / "Backup Disk/.Trash-501/files"));
  EXPECT_EQ(ext.bytes, dir_size(volumes / "Backup Disk/.Trash-501/files").bytes);
  // A volume whose trash holds nothing gives no item.
  EXPECT_EQ(names(trash).count("Empty Disk (volume externe)"), 0u);
  for (const auto& c : r.categories) {
    if (c.id != "trash") {
      EXPECT_FALSE(c.access_denied) << c.id;
    }
  }
  // A Trash that is merely missing is not a denial.
  fs::permissions(testing::home_trash_files(), fs::perms::owner_all);
  fs::remove_all(testing::home_trash_files());
  testing::without_dac_override([&] {
    Recorder rec;
    r = run_scan_in(rec.app, fx.home, sources, scan_places_macos(fx.home));
  });
  // With the home Trash gone, the trash category is not marked denied, and only the external
  // volume remains.
  EXPECT_FALSE(category(r, "trash").access_denied);
  EXPECT_EQ(names(category(r, "trash")), (std::multiset<std::string>{"Backup Disk (volume externe)"}));
}

TEST(SmartScan, ATrashOrFilesFolderThatIsALinkListsNothing) {
  const fs::path t = testing::home_trash_files();
  const fs::path elsewhere = testing::scratch_dir("elsewhere");
  write_text(elsewhere / "files/film.mkv", "film");
  write_text(test_home() / "Documents/letter.odt", "letter");
  // In the first case the whole Trash folder is a link to a folder holding files/film.mkv. In the
  // second, only the files folder is a link to Documents. Either way nothing may be listed, and
  // the category is not denied.
  for (const auto& [link, target] : {std::pair{t.parent_path(), elsewhere}, std::pair{t, test_home() / "Documents"}}) {
    SCOPED_TRACE(link.string());
    // Removing the Trash's parent clears whatever the previous round left, whether a real folder
    // or a link.
    fs::remove_all(t.parent_path());
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(target, link);
    Recorder rec;
    const ScanResult r = run_scan_in(rec.app, test_home(), no_outside_sources(), scan_places_macos(test_home()));
    EXPECT_EQ(category(r, "trash").item_count, 0u);
    EXPECT_FALSE(category(r, "trash").access_denied);
  }
}

TEST(SmartScan, ManyItemsInOneCategoryAreCountedButCapped) {
  const fs::path logs = test_home() / "Library/Logs";
  // Sizes are (i % 25) * 3000 + 1, which gives 25 classes of ten files each, from 1 to 72,001
  // bytes, so ties are broken by discovery order.
  for (int i = 0; i < 250; ++i) testing::write_bytes(logs / ("log-" + std::to_string(i)), (i % 25) * 3000 + 1);
  Recorder rec;
  const ScanResult r = run_scan_in(rec.app, test_home(), no_outside_sources(), scan_places_macos(test_home()));
  const auto& c = category(r, "old-logs");
  EXPECT_EQ(c.item_count, 250u);
  // The listing order is the discovery order the stable sort keeps among equal sizes.
  std::vector<std::pair<std::string, std::uint64_t>> found;
  std::uint64_t sum = 0;
  // list_children gives the discovery order that the scan's stable sort keeps among equal sizes.
  for (const auto& child : list_children(logs).children) {
    found.emplace_back(child.name, dir_size(child.path).bytes);
    sum += found.back().second;
  }
  EXPECT_EQ(c.total_bytes, sum);
  std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.second > b.second; });
  ASSERT_EQ(c.items.size(), 200u);
  for (std::size_t i = 0; i < 200; ++i) {
    EXPECT_EQ(c.items[i].name, found[i].first) << i;
    EXPECT_EQ(c.items[i].bytes, found[i].second) << i;
  }
  // Progress counted all 250.
  std::uint64_t last = 0;
  // Only the last closing event for old-logs is kept, and it has to count all 250 items, not the
  // 200 that are listed.
  for (const auto& e : rec.events)
    if (e.category == "old-logs" && e.done) last = e.items;
  EXPECT_EQ(last, 250u);
}

TEST(SmartScan, CommandWithoutHomeFailsAndSendsNothing) {
  // With HOME unset the command cannot find a home folder.
  unsetenv("HOME");
  testing::RecordedEvents events;
  testing::CommandHarness cmd;
  testing::record_events(cmd.bus, events);
  const Outcome out = testing::call_command(cmd.app, "run_smart_scan");
  ASSERT_FALSE(out.ok);
  // rfind at position 0 checks that the error text starts with this prefix.
  EXPECT_EQ(out.value.get<std::string>().rfind("Could not resolve $HOME: ", 0), 0u) << out.value.dump();
  // The failure comes before any scan, so no progress event is sent.
  EXPECT_TRUE(testing::payloads_named(events, "scan://progress").empty());
}

TEST(SmartScan, CommandLineRunsTheScanWithEvents) {
  testing::build_fixture_home(test_home());
  fs::create_directories(test_home() / "Library/Mail");  // Full Disk Access granted
  // The command line prints the result JSON on stdout, and with --events it writes each event as
  // one JSON line on stderr.
  const auto out = testing::run_vornix({"call", "--platform", "macos", "run_smart_scan", "--events"});
  ASSERT_EQ(out.exit_code, 0) << out.err;
  const Json r = Json::parse(out.out);
  ASSERT_EQ(r["categories"].size(), 10u);
  EXPECT_EQ(r["fullDiskAccess"], true);
  // Index 7 is installers, and Setup.DMG is expected as its first, largest item.
  EXPECT_EQ(r["categories"][7]["items"][0]["name"], "Setup.DMG");
  std::size_t events = 0;
  std::istringstream lines(out.err);
  for (std::string line; std::getline(lines, line);) {
    const Json e = Json::parse(line);
    EXPECT_EQ(e["event"], "scan://progress");
    ++events;
  }
  std::size_t items = 0;
  for (const auto& c : r["categories"]) items += c["itemCount"].get<std::size_t>();
  // Two events per category (opening and closing) plus one event per counted item.
  EXPECT_EQ(events, 20 + items);
}

}  // namespace
}  // namespace vornix
