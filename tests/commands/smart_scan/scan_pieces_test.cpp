// The small pieces of the smart scan: installer names, property-list strings, finalize, the
// leftover stems and the download ages.
#include <gtest/gtest.h>

#include <limits>

#include "commands/smart_scan/category_rules.hpp"
#include "commands/smart_scan/installer_file.hpp"
#include "commands/smart_scan/plist_string.hpp"
#include "commands/smart_scan/scan_types.hpp"
#include "support/fixture_home.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::write_text;

TEST(ScanPieces, InstallerFilesByExtensionInAnyCase) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Setup.DMG", true},  {"tool.pkg", true},      {"disk.iso", true},  {"card.img", true},
      {"x.Dmg", true},      {".dmg", true},          {"dmg", false},      {"Setup.dmg.zip", false},
      {"notes.txt", false}, {"photo.imgx", false},   {"", false},         {"archive.tar.gz", false},
      {"É.PKG", true},      {"file.pkg ", false},
  };
  // The extension list is read from the macOS places for the home "/h", so these cases follow
  // whatever extensions that list names. Matching ignores case: "Setup.DMG", "x.Dmg" and "É.PKG"
  // match. A bare ".dmg" also matches. "dmg" with no dot, ".dmg" followed by ".zip", a trailing
  // space and the longer ".imgx" do not. The failing name is streamed with the assertion.
  for (const auto& [name, expected] : cases) EXPECT_EQ(is_installer_file(name, scan_places_macos("/h").installer_extensions), expected) << name;
}

TEST(ScanPieces, PlistStringReadsBinaryAndXmlDictionaries) {
  const fs::path dir = testing::scratch_dir("plists");
  // The last argument chooses the encoding: true writes bin.plist as a binary property list, false
  // writes xml.plist as XML, so one reader is checked against both forms.
  testing::write_plist(dir / "bin.plist", {{"name", "iPhone 15"}, {"other", "x"}}, true);
  testing::write_plist(dir / "xml.plist", {{"name", "iPad — Air é"}}, false);
  // The key is present but holds an integer, so a string lookup must give nothing rather than a
  // converted number.
  write_text(dir / "int.plist",
             R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>name</key><integer>5</integer></dict></plist>)");
  // The root is an array, not a dictionary, so a "name" string inside it is not a keyed value.
  write_text(dir / "array.plist",
             R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array><string>name</string></array></plist>)");
  // The XML stops inside the string value, so the reader has to reject a truncated document.
  write_text(dir / "broken.plist", "<?xml version=\"1.0\"?><plist><dict><key>name</key><string>half");
  // The explicit length of 13 keeps the embedded zero byte and the byte after it; without it the
  // constructor would stop at the zero byte.
  write_text(dir / "garbage.plist", std::string("bplist00\xff\xff\xff\x00\x01", 13));
  write_text(dir / "empty.plist", "");
  // A directory carrying a plist name must read as nothing, like an empty or absent file.
  fs::create_directories(dir / "folder.plist");
  struct Case {
    const char* file;
    const char* key;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"bin.plist", "name", "iPhone 15"},   {"bin.plist", "missing", std::nullopt},
      {"xml.plist", "name", "iPad — Air é"}, {"int.plist", "name", std::nullopt},
      {"array.plist", "name", std::nullopt}, {"broken.plist", "name", std::nullopt},
      {"garbage.plist", "name", std::nullopt}, {"empty.plist", "name", std::nullopt},
      {"folder.plist", "name", std::nullopt}, {"absent.plist", "name", std::nullopt},
  };
  // plist_string returns an optional string. Every failure, from a missing key to an unreadable
  // path, is expected as nullopt rather than an error.
  for (const auto& c : cases) EXPECT_EQ(plist_string(dir / c.file, c.key), c.expected) << c.file << " " << c.key;
}

// Builds n items with path "/p/<i>", name "<i>", the byte count from size_of, and the last field
// left empty. A plain function pointer is used, so only lambdas without captures fit.
std::vector<ScanItem> numbered_items(std::size_t n, std::uint64_t (*size_of)(std::size_t)) {
  std::vector<ScanItem> items;
  for (std::size_t i = 0; i < n; ++i) items.push_back({"/p/" + std::to_string(i), std::to_string(i), size_of(i), {}});
  return items;
}

TEST(ScanPieces, FinalizeCountsAllKeepsTheLargest200InStableOrder) {
  // 250 items in ten size classes: many ties, so the discovery order decides among equals.
  const auto items = numbered_items(250, [](std::size_t i) -> std::uint64_t { return (i % 10) * 4096; });
  const ScanCategoryResult r = finalize(category_def("old-logs", Platform::Macos), items);
  EXPECT_EQ(r.item_count, 250u);
  std::uint64_t sum = 0;
  for (const auto& it : items) sum += it.bytes;
  EXPECT_EQ(r.total_bytes, sum);
  ASSERT_EQ(r.items.size(), 200u);
  std::vector<ScanItem> expected = items;
  // stable_sort by descending bytes keeps the input order among equal sizes, so this is the
  // reference order finalize has to match.
  std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.bytes > b.bytes; });
  for (std::size_t i = 0; i < 200; ++i) EXPECT_EQ(r.items[i].name, expected[i].name) << i;
  // The first of the largest class is the first discovered: item 9.
  EXPECT_EQ(r.items.front().name, "9");
  EXPECT_EQ(r.id, "old-logs");
  EXPECT_EQ(r.label, "Journaux anciens");
  EXPECT_EQ(r.kind, "cleanable");
  EXPECT_TRUE(r.preselectable);
  EXPECT_FALSE(r.access_denied);
}

TEST(ScanPieces, FinalizeEdges) {
  const auto max = std::numeric_limits<std::uint64_t>::max();
  // Exactly 200 items are all kept, and 201 are trimmed to 200, so the cap is 200.
  EXPECT_EQ(finalize(category_def("trash", Platform::Macos), numbered_items(200, [](std::size_t) -> std::uint64_t { return 1; })).items.size(), 200u);
  EXPECT_EQ(finalize(category_def("trash", Platform::Macos), numbered_items(201, [](std::size_t) -> std::uint64_t { return 1; })).items.size(), 200u);
  // Three items of max/2 bytes each sum to more than a uint64 can hold. The expected total is max,
  // so the sum stops at the largest value instead of wrapping.
  const auto huge = finalize(category_def("trash", Platform::Macos), numbered_items(3, [](std::size_t) -> std::uint64_t {
                               return std::numeric_limits<std::uint64_t>::max() / 2;
                             }));
  EXPECT_EQ(huge.total_bytes, max);
  const auto none = finalize(category_def("installers", Platform::Macos), {});
  EXPECT_EQ(none.item_count, 0u);
  EXPECT_EQ(none.total_bytes, 0u);
  // With no items the JSON still carries every field in a fixed key order, with "items" as an
  // empty array.
  EXPECT_EQ(to_json(none).dump(),
            R"({"id":"installers","label":"Installeurs inutilisés","description":"Fichiers .dmg / .pkg / .iso restés dans Téléchargements","totalBytes":0,"itemCount":0,"kind":"list-only","preselectable":false,"items":[],"accessDenied":false})");
  EXPECT_EQ(to_json(ScanItem{"/a", "a", 5, 3}).dump(), R"({"path":"/a","name":"a","bytes":5,"ageDays":3})");
  // A missing age serialises as null, not as a dropped key.
  EXPECT_EQ(to_json(ScanItem{"/a", "a", 5, std::nullopt}).dump(), R"({"path":"/a","name":"a","bytes":5,"ageDays":null})");
  // A lossy text keeps its key and place; the exact path follows, last.
  EXPECT_EQ(to_json(ScanItem{"/a\xFF", "a\xEF\xBF\xBD", 5, std::nullopt}).dump(),
            "{\"path\":\"/a\xEF\xBF\xBD\",\"name\":\"a\xEF\xBF\xBD\",\"bytes\":5,\"ageDays\":null,\"pathUri\":\"file:///a%FF\"}");
}

TEST(ScanPieces, LeftoverStems) {
  using S = std::optional<std::string>;
  // A single trailing ".plist" or ".savedState" is cut, matched with case: ".PLIST" stays.
  // Hyphens, underscores and digits are accepted. A space or a non-ASCII letter gives none, as do
  // "example.plist", "gone.app.plist", ".plist" and the com.apple, group.com.apple and
  // systemgroup.com.apple names. "com.applesauce" is kept, so the whole "apple" part must match,
  // not a prefix.
  const std::vector<std::pair<std::string, S>> cases = {
      {"com.example.app.plist", S("com.example.app")},
      {"com.example.app.savedState", S("com.example.app")},
      {"com.example.app", S("com.example.app")},
      {"net.gone-app.client_2.plist", S("net.gone-app.client_2")},
      {"com.example.app.PLIST", S("com.example.app.PLIST")},
      {"com.example.app.plist.savedState", S("com.example.app.plist")},
      {"example.plist", std::nullopt},
      {"gone.app.plist", std::nullopt},
      {"com.odd name.app.plist", std::nullopt},
      {"com.exämple.app.plist", std::nullopt},
      {"com.apple.finder.plist", std::nullopt},
      {"group.com.apple.notes.plist", std::nullopt},
      {"systemgroup.com.apple.x.plist", std::nullopt},
      {"com.applesauce.app.plist", S("com.applesauce.app")},
      {".plist", std::nullopt},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(leftover_stem(name), stem) << name;
  // vendor_prefix keeps the first two dot-separated parts, or the whole text when there are fewer.
  // "com..x" gives "com." because the second part is empty, and "" stays "".
  const std::vector<std::pair<std::string, std::string>> vendors = {
      {"com.example.tool", "com.example"}, {"com.example", "com.example"}, {"single", "single"},
      {"a.b.c.d", "a.b"},                  {"com..x", "com."},             {"", ""},
  };
  for (const auto& [id, vendor] : vendors) EXPECT_EQ(vendor_prefix(id), vendor) << id;
}

TEST(ScanPieces, DownloadAgesInWholeDays) {
  // One time point serves as both the modification time base and "now", so each age is exact to
  // the duration given.
  const auto now = std::chrono::system_clock::now();
  using std::chrono::seconds;
  using U = std::optional<std::uint32_t>;
  const auto day = testing::kDay;
  struct Case {
    std::chrono::system_clock::duration age;
    U installer_age, old_age;
  };
  // age_days rounds down to whole days: one second under a day is 0, and a full day is 1. A time
  // in the future (negative age) gives none. old_download_age gives a value only past 90 days: a
  // surplus of 999 ms is not enough, one full second is.
  const std::vector<Case> cases = {
      {seconds(0), U(0), std::nullopt},
      {day - seconds(1), U(0), std::nullopt},
      {day, U(1), std::nullopt},
      {90 * day, U(90), std::nullopt},
      {90 * day + std::chrono::milliseconds(999), U(90), std::nullopt},
      {90 * day + seconds(1), U(90), U(90)},
      {91 * day, U(91), U(91)},
      {-seconds(1), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(age_days(now - c.age, now), c.installer_age) << c.age.count();
    EXPECT_EQ(old_download_age(now - c.age, now), c.old_age) << c.age.count();
  }
}

TEST(ScanPieces, FirstCharactersCountCharactersNotBytes) {
  EXPECT_EQ(first_chars("A1B2C3D4-0000", 8), "A1B2C3D4");
  // Each é takes two bytes in UTF-8, so eight characters are sixteen bytes. Cutting by bytes would
  // keep only four of them.
  EXPECT_EQ(first_chars("éééééééééé", 8), "éééééééé");
  // Text shorter than the limit comes back whole, and empty text stays empty.
  EXPECT_EQ(first_chars("short", 8), "short");
  EXPECT_EQ(first_chars("", 8), "");
}

}  // namespace
}  // namespace vornix
