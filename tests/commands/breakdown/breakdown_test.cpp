#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <future>

#include "commands/breakdown/assemble.hpp"
#include "commands/breakdown/cache.hpp"
#include "fs_walk/fs_walk.hpp"
#include "platform/app_data.hpp"
#include "shell/startup.hpp"
#include "support/command_harness.hpp"
#include "support/fixture_files.hpp"
#include "support/recorded_events.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// The order every categories array must keep; tests index into it, e.g. 0 is documents, 3 movies
// and 6 applications.
const std::vector<std::string> kKeys{"documents", "desktop", "downloads", "movies", "music", "pictures", "applications"};

struct Breakdown : ::testing::Test {
  RecordedEvents events;  // first: the harness's bus sends into it until the harness is gone
  CommandHarness cmd{Platform::Macos};  // a macOS-shaped home; the Linux one has a test of its own
  // Refers to the harness's own app, so changes such as platform or system_root apply to the next
  // call.
  AppHandle& app = cmd.app;

  void SetUp() override { record_events(cmd.bus, events); }
  Outcome call(const std::string& name) { return call_command(app, name); }
  std::vector<std::string> updates() { return payloads_named(events, "disk-breakdown://updated"); }
  // The result of app_data_dir is dereferenced without a check, so only tests that keep HOME set
  // may call this.
  fs::path cache_file() { return *app_data_dir() / "disk_breakdown.json"; }
};

// Keys in the order the Json iterates them, so comparing with a fixed list checks key order as
// well as key names.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST_F(Breakdown, OnLinuxTheUsersOwnFoldersAndTheFlatpakInstallationsCount) {
  app.platform = Platform::Linux;
  // System-wide locations are looked up under system_root, so pointing it at scratch keeps the
  // system Flatpak tree inside the test.
  app.system_root = scratch_dir("root");
  // Documents and videos are taken from the user-dirs.dirs entries, with $HOME expanded, not from
  // the default folder names.
  write_text(test_home() / ".config/user-dirs.dirs",
             "XDG_VIDEOS_DIR=\"$HOME/Vid\xc3\xa9os\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
  allocate_file(test_home() / "Vid\xc3\xa9os/clip", 2 << 20);
  // This 5 MiB stays uncounted: movies reads the configured videos folder, so c[3] is only that
  // folder's size.
  allocate_file(test_home() / "Movies/old", 5 << 20);  // not this desktop's folder
  allocate_file(test_home() / "Docs/a", 1 << 20);
  allocate_file(test_home() / "Applications/Tool.AppImage", 1 << 20);
  allocate_file(test_home() / ".local/share/flatpak/app/org.x.App/files/bin", 1 << 20);
  allocate_file(app.system_root / "var/lib/flatpak/runtime/org.x.Platform/files/lib", 1 << 20);
  const Outcome out = call("refresh_disk_breakdown");
  ASSERT_TRUE(out.ok) << out.value;
  const Json& c = out.value["categories"];
  ASSERT_EQ(c.size(), 7u);
  for (std::size_t i = 0; i < kKeys.size(); ++i) EXPECT_EQ(c[i]["key"], kKeys[i]);
  // Compared with dir_size rather than a literal because allocated bytes depend on the file
  // system's block size.
  EXPECT_EQ(c[0]["bytes"], dir_size(test_home() / "Docs").bytes);
  EXPECT_EQ(c[3]["bytes"], dir_size(test_home() / "Vid\xc3\xa9os").bytes);
  // On Linux, applications is the sum of three trees: ~/Applications, the per-user Flatpak folder
  // and the system Flatpak folder.
  EXPECT_EQ(c[6]["bytes"], dir_size(test_home() / "Applications").bytes +
                               dir_size(test_home() / ".local/share/flatpak").bytes +
                               dir_size(app.system_root / "var/lib/flatpak").bytes);
}

// With no cache file, reading still succeeds: totals are live, categories are empty, everything
// used counts as others, and the time is null.
TEST_F(Breakdown, FirstStartHasLiveTotalsAndNoCategories) {
  const Outcome out = call("get_disk_breakdown");
  ASSERT_TRUE(out.ok) << out.value;
  const Json& b = out.value;
  EXPECT_EQ(keys_of(b), (std::vector<std::string>{"totalBytes", "availableBytes", "usedBytes", "categories",
                                                  "othersBytes", "computedAtSecs"}));
  struct statvfs v;
  ASSERT_EQ(statvfs("/", &v), 0);
  const VolumeSpace live = root_volume_space();
  // A zero total is let through unchecked; otherwise it must equal blocks times fragment size,
  // e.g. 1,000 blocks of 4,096 bytes give 4,096,000.
  if (live.total != 0) {
    EXPECT_EQ(live.total, static_cast<std::uint64_t>(v.f_blocks) * v.f_frsize);
  }
  EXPECT_EQ(b["totalBytes"], live.total);
  // Used is total minus available.
  EXPECT_EQ(b["usedBytes"].get<std::uint64_t>(), b["totalBytes"].get<std::uint64_t>() - b["availableBytes"].get<std::uint64_t>());
  EXPECT_EQ(b["categories"], Json::array());
  EXPECT_EQ(b["othersBytes"], b["usedBytes"]);
  EXPECT_TRUE(b["computedAtSecs"].is_null());
  EXPECT_FALSE(fs::exists(cache_file()));  // reading never measures or writes
}

TEST_F(Breakdown, RefreshMeasuresSevenFoldersSavesCompactlyAndAnnouncesWhatItReturns) {
  allocate_file(test_home() / "Documents" / "a", 1 << 20);
  allocate_file(test_home() / "Pictures" / "deep" / "b", 3 << 20);
  fs::create_directories(test_home() / "Music");
  // Taken before the call, so the saved time must be at least this.
  const auto before = static_cast<std::uint64_t>(std::time(nullptr));

  const Outcome out = call("refresh_disk_breakdown");
  ASSERT_TRUE(out.ok) << out.value;
  const Json& b = out.value;
  ASSERT_EQ(b["categories"].size(), 7u);
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    EXPECT_EQ(keys_of(b["categories"][i]), (std::vector<std::string>{"key", "bytes"}));
    EXPECT_EQ(b["categories"][i]["key"], kKeys[i]);
  }
  EXPECT_EQ(b["categories"][0]["bytes"], dir_size(test_home() / "Documents").bytes);
  // The folder's size equals its one file's allocation, so the folder entry itself adds nothing.
  EXPECT_EQ(b["categories"][0]["bytes"], allocated_of(test_home() / "Documents" / "a"));
  EXPECT_EQ(b["categories"][3]["bytes"], 0);  // no Movies folder: the key stays
  EXPECT_EQ(b["categories"][5]["bytes"], allocated_of(test_home() / "Pictures" / "deep" / "b"));
  // On macOS the applications category measures the absolute /Applications, outside the test home,
  // so it is compared with a live measurement.
  EXPECT_EQ(b["categories"][6]["bytes"], dir_size("/Applications").bytes);
  EXPECT_GE(b["computedAtSecs"].get<std::uint64_t>(), before);

  // Exactly one announcement, and its payload is the very JSON the command returned.
  ASSERT_EQ(updates().size(), 1u);
  EXPECT_EQ(Json::parse(updates()[0]), b);

  const std::string saved = read_text(cache_file());
  // The cache is written compactly, with no spaces or newlines, and holds only categories and
  // time; volume figures are always read live.
  EXPECT_EQ(saved.find_first_of(" \n"), std::string::npos) << saved;
  const Json expected{{"categories", b["categories"]}, {"computedAtSecs", b["computedAtSecs"]}};
  EXPECT_EQ(saved, expected.dump());

  // A later read returns the saved categories and time unchanged.
  const Outcome again = call("get_disk_breakdown");
  EXPECT_EQ(again.value["categories"], b["categories"]);
  EXPECT_EQ(again.value["computedAtSecs"], b["computedAtSecs"]);
}

TEST_F(Breakdown, BrokenCacheFilesReadAsEmpty) {
  // Each body is wrong in its own way: empty, truncated, not an object, categories not an array,
  // negative bytes, a non-string key, a non-number time, and no categories.
  const std::vector<std::string> bodies = {
      "",
      "{",
      "[]",
      R"({"categories":{},"computedAtSecs":1})",
      R"({"categories":[{"key":"documents","bytes":-1}],"computedAtSecs":1})",
      R"({"categories":[{"key":3,"bytes":1}],"computedAtSecs":1})",
      R"({"categories":[],"computedAtSecs":"yesterday"})",
      R"({"computedAtSecs":5})",
  };
  for (const auto& body : bodies) {
    write_text(cache_file(), body);
    const BreakdownCache c = load_cache(cache_file());
    EXPECT_TRUE(c.categories.empty()) << body;
    EXPECT_FALSE(c.computed_at_secs) << body;
  }
  // A null time is accepted and the categories are kept.
  write_text(cache_file(), R"({"categories":[{"key":"music","bytes":7}],"computedAtSecs":null})");
  const Json b = call("get_disk_breakdown").value;
  EXPECT_EQ(b["categories"], Json::parse(R"([{"key":"music","bytes":7}])"));
  EXPECT_TRUE(b["computedAtSecs"].is_null());
}

// Used is total minus available, floored at zero; others is used minus the category sum, floored
// at zero, and the sum saturates instead of wrapping. With total 1000 and available 400, used is
// 600: sizes 100 and 200 leave 300, sizes 500 and 200 exceed 600 and give 0, max plus 5 stays at
// max and gives 0, and available above total gives used 0.
TEST(BreakdownAssemble, OthersNeverGoBelowZeroAndSumsSaturate) {
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    VolumeSpace space;
    std::vector<std::uint64_t> sizes;
    std::uint64_t used, others;
  } cases[] = {
      {{1000, 400}, {100, 200}, 600, 300},
      {{1000, 400}, {500, 200}, 600, 0},
      {{1000, 400}, {max, 5}, 600, 0},
      {{400, 1000}, {1}, 0, 0},
      {{0, 0}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    BreakdownCache cache;
    for (auto s : c.sizes) cache.categories.push_back({"x", s});
    const Json b = assemble_with(cache, c.space);
    EXPECT_EQ(b["usedBytes"], c.used);
    EXPECT_EQ(b["othersBytes"], c.others);
  }
}

// Both commands fail with the data-directory error and no update is sent.
TEST_F(Breakdown, WithoutHomeBothCommandsFailAndNothingIsMeasured) {
  unsetenv("HOME");
  for (const char* name : {"get_disk_breakdown", "refresh_disk_breakdown"}) {
    const Outcome out = call(name);
    EXPECT_FALSE(out.ok);
    // rfind at position 0 returning 0 is a prefix check.
    EXPECT_EQ(out.value.get<std::string>().rfind("Data directory not found: Could not resolve $HOME: ", 0), 0u)
        << out.value;
  }
  EXPECT_TRUE(updates().empty());
}

TEST_F(Breakdown, AFailureToSaveIsIgnored) {
  // A folder at the cache path makes saving fail.
  fs::create_directories(cache_file() / "in-the-way");  // the cache path is a folder
  allocate_file(test_home() / "Desktop" / "d", 1 << 20);
  // Refresh still succeeds and announces, and Desktop sits at index 1.
  const Outcome out = call("refresh_disk_breakdown");
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.value["categories"][1]["bytes"], allocated_of(test_home() / "Desktop" / "d"));
  EXPECT_EQ(updates().size(), 1u);
  // Nothing was saved, so a read finds no categories.
  EXPECT_EQ(call("get_disk_breakdown").value["categories"], Json::array());
}

TEST_F(Breakdown, StartUpRefreshesOnceInTheBackground) {
  allocate_file(test_home() / "Downloads" / "x", 1 << 20);
  // Startup work runs one refresh off the calling thread; the test waits up to 60 seconds for its
  // event.
  start_background_work(app);
  ASSERT_TRUE(wait_for_event(events, "disk-breakdown://updated", std::chrono::seconds(60)));
  const Json b = Json::parse(updates()[0]);
  // Index 2 is downloads.
  EXPECT_EQ(b["categories"][2]["bytes"], allocated_of(test_home() / "Downloads" / "x"));
  // The cache is written before the announcement.
  EXPECT_EQ(call("get_disk_breakdown").value["categories"], b["categories"]);
}

}  // namespace
}  // namespace vornix
