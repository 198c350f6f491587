#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <set>

#include "commands/duplicates/build_groups.hpp"
#include "commands/duplicates/collect_candidates.hpp"
#include "commands/duplicates/scan_core.hpp"
#include "support/command_harness.hpp"
#include "support/fixture_files.hpp"
#include "support/recorded_events.hpp"
#include "support/test_env.hpp"
#include "support/tree_fixtures.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

struct Dups : ::testing::Test {
  CommandHarness cmd{Platform::Macos};  // these tests build macOS-shaped homes
  AppHandle& app = cmd.app;

  // A failed call is flagged but its value is still returned, so later expectations report what
  // came back.
  Json scan(const Json& args) {
    const Outcome out = call_command(app, "scan_duplicates", args);
    EXPECT_TRUE(out.ok) << out.value.dump();
    return out.value;
  }
  // The default minimum here is 1 byte, so small fixture files count; the command's own default is
  // 1,000,000.
  Json scan_root(const fs::path& root, std::uint64_t min = 1) {
    return scan(Json{{"root", root.string()}, {"minBytes", min}});
  }
};

// The paths of every group, each group in its file order.
std::vector<std::vector<std::string>> groups_of(const Json& scan) {
  std::vector<std::vector<std::string>> out;
  for (const auto& g : scan["groups"]) {
    out.emplace_back();
    for (const auto& f : g["files"]) out.back().push_back(f["path"]);
  }
  return out;
}

// The Documents copy is written second but listed first, and its mtime is set to now and read with
// lstat so the reported seconds can be checked exactly.
TEST_F(Dups, DefaultRootsFindACopyAcrossDocumentsAndDownloads) {
  const fs::path docs = test_home() / "Documents" / "report.pdf";
  const fs::path down = test_home() / "Downloads" / "report (1).pdf";
  pattern_file(down, 2'000'000, 7);
  pattern_file(docs, 2'000'000, 7);
  fs::last_write_time(docs, fs::file_time_type::clock::now());
  struct stat st;
  ASSERT_EQ(lstat(docs.c_str(), &st), 0);

  // A missing root, a null root and a whitespace-only root all mean the default roots.
  for (const Json& args : {Json::object(), Json{{"root", nullptr}}, Json{{"root", "  \t "}}}) {
    const Json out = scan(args);
    ASSERT_EQ(out["groups"].size(), 1u) << out.dump();
    const Json& g = out["groups"][0];
    EXPECT_EQ(g["sizeBytes"], 2'000'000);
    EXPECT_EQ(g["hash"].get<std::string>().size(), 64u);
    // Waste is size times copies minus one: 2,000,000 × 1.
    EXPECT_EQ(out["totalWastedBytes"], 2'000'000);
    const Json first{{"path", docs.string()}, {"name", "report.pdf"}, {"modifiedSecs", st.st_mtim.tv_sec}};
    // Compared as dumps so the key order path, name, modifiedSecs is checked too.
    EXPECT_EQ(g["files"][0].dump(), first.dump());
    EXPECT_EQ(g["files"][1]["path"], down.string());
    // Keys in record order.
    std::vector<std::string> keys;
    for (auto it = out.begin(); it != out.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"groups", "totalWastedBytes"}));
  }
}

TEST_F(Dups, MinimumSizeIsDecimalAndZeroAdmitsEmptyFiles) {
  const fs::path root = test_home() / "Documents";
  pattern_file(root / "under-a", 999'999, 1);
  pattern_file(root / "under-b", 999'999, 1);
  pattern_file(root / "at-a", 1'000'000, 2);
  pattern_file(root / "at-b", 1'000'000, 2);
  write_text(root / "e1", "");
  write_text(root / "sub" / "e2", "");
  write_text(root / "sub" / "e3", "");

  // Without minBytes the threshold is 1,000,000 decimal bytes: the 999,999-byte pair drops out and
  // the 1,000,000-byte pair stays.
  const Json dflt = scan(Json{{"root", root.string()}});
  ASSERT_EQ(dflt["groups"].size(), 1u);
  EXPECT_EQ(dflt["groups"][0]["sizeBytes"], 1'000'000);

  // A minimum of 0 admits the three empty files as a group with no waste, which sorts last.
  const Json all = scan_root(root, 0);
  ASSERT_EQ(all["groups"].size(), 3u);
  const Json& empty = all["groups"][2];
  EXPECT_EQ(empty["sizeBytes"], 0);
  EXPECT_EQ(empty["files"].size(), 3u);
  // The empty group carries the same digest hash_file gives a zero-length file.
  EXPECT_EQ(empty["hash"], "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
  // Total waste: 999,999 + 1,000,000 + 0 = 1,999,999.
  EXPECT_EQ(all["totalWastedBytes"], 1'999'999);
}

TEST_F(Dups, GroupsOrderByWasteAndDecoysOfEqualLengthNeverGroup) {
  const fs::path root = scratch_dir("waste");
  for (int i = 0; i < 3; ++i) pattern_file(root / ("three-" + std::to_string(i)), 1'000'000, 11);
  for (int i = 0; i < 2; ++i) pattern_file(root / ("two-" + std::to_string(i)), 1'500'000, 12);
  pattern_file(root / "decoy-1", 1'500'000, 13);  // same length as the pair, other content
  pattern_file(root / "decoy-2", 700'000, 14);
  pattern_file(root / "decoy-3", 700'000, 15);
  // Three 1,000,000-byte copies waste 2,000,000 and rank above the pair of 1,500,000 that wastes
  // 1,500,000; the decoys share lengths but not content, so none of them joins or forms a group.
  const Json out = scan_root(root);
  ASSERT_EQ(out["groups"].size(), 2u);
  EXPECT_EQ(out["groups"][0]["sizeBytes"], 1'000'000);
  EXPECT_EQ(out["groups"][0]["files"].size(), 3u);
  EXPECT_EQ(out["groups"][1]["sizeBytes"], 1'500'000);
  EXPECT_EQ(out["groups"][1]["files"].size(), 2u);
  EXPECT_EQ(out["totalWastedBytes"], 3'500'000);
}

TEST_F(Dups, NoiseFoldersArePrunedAtAnyDepthButNotFilesOfTheSameName) {
  const fs::path root = scratch_dir("noise");
  pattern_file(root / "keep" / "a", 5000, 1);
  for (const char* noise : {"node_modules", ".git", "Caches", ".Trash", "target"})
    pattern_file(root / "deep" / "er" / noise / "copy", 5000, 1);
  pattern_file(root / "deep" / "target", 5000, 1);  // a file called "target"
  pattern_file(root / "deep" / "Target" / "x", 5000, 1);  // case matters
  const Json out = scan_root(root);
  ASSERT_EQ(out["groups"].size(), 1u);
  std::set<std::string> got;
  for (const auto& f : out["groups"][0]["files"]) got.insert(f["path"]);
  EXPECT_EQ(got, (std::set<std::string>{(root / "keep" / "a").string(), (root / "deep" / "target").string(),
                                         (root / "deep" / "Target" / "x").string()}));
}

// A hard link is a second path and is reported; the file symlink and the folder symlink are not
// followed, so the copy outside is never seen.
TEST_F(Dups, HardLinksAreSeparateFilesAndSymlinksAreNeverReported) {
  const fs::path root = scratch_dir("links");
  pattern_file(root / "orig", 4000, 3);
  fs::create_hard_link(root / "orig", root / "hard");
  fs::create_symlink(root / "orig", root / "soft");
  fs::create_directory_symlink(scratch_dir("outside"), root / "dirlink");
  pattern_file(scratch_dir("outside") / "copy", 4000, 3);
  const Json out = scan_root(root);
  ASSERT_EQ(out["groups"].size(), 1u);
  std::set<std::string> got;
  for (const auto& f : out["groups"][0]["files"]) got.insert(f["path"]);
  EXPECT_EQ(got, (std::set<std::string>{(root / "orig").string(), (root / "hard").string()}));
}

TEST_F(Dups, ExcludesMatchWholeComponentsAndBlankOnesExcludeNothing) {
  const fs::path root = scratch_dir("ex");
  pattern_file(root / "a" / "f", 3000, 5);
  pattern_file(root / "ab" / "f", 3000, 5);
  pattern_file(root / "c" / "f", 3000, 5);
  const auto paths = [&](const Json& excludes) {
    const Json out = scan(Json{{"root", root.string()}, {"minBytes", 1}, {"excludes", excludes}});
    std::set<std::string> got;
    for (const auto& g : out["groups"])
      for (const auto& f : g["files"]) got.insert(f["path"]);
    return got;
  };
  // Blank excludes are ignored, so all three files are still grouped.
  EXPECT_EQ(paths(Json::array({"", "   "})).size(), 3u);
  // Excludes match whole path components: root/a removes a but not ab.
  EXPECT_EQ(paths(Json::array({(root / "a").string()})),
            (std::set<std::string>{(root / "ab" / "f").string(), (root / "c" / "f").string()}));
  EXPECT_EQ(paths(Json::array({(root / "c" / "f").string(), "a"})),  // relative excludes match nothing
            (std::set<std::string>{(root / "a" / "f").string(), (root / "ab" / "f").string()}));
  // Excluding the root removes everything.
  EXPECT_TRUE(paths(Json::array({root.string()})).empty());
}

TEST_F(Dups, FoldersDeepBelowEveryRowAreStillJudgedByExcludesAndBackupMarkers) {
  // Deeper than every row of the blocklist: an exclude nine levels down, a snapshot marker in a
  // folder's name, and the marker that spans two names.
  const fs::path root = scratch_dir("deep-rows");
  fs::path deep = root;
  // Twelve levels of "d" put every case below the depth of any blocklist row.
  for (int i = 0; i < 12; ++i) deep /= "d";
  pattern_file(deep / "kept", 3000, 5);
  pattern_file(deep / "excluded" / "x" / "copy", 3000, 5);
  pattern_file(deep / "com.apple.TimeMachine.localsnapshots" / "y" / "copy", 3000, 5);
  pattern_file(deep / "Volumes" / ".timemachine" / "z" / "copy", 3000, 5);
  pattern_file(deep / "Volumes" / "other" / "copy", 3000, 5);
  const Json out = scan(Json{{"root", root.string()}, {"minBytes", 1}, {"excludes", Json::array({(deep / "excluded").string()})}});
  ASSERT_EQ(out["groups"].size(), 1u) << out.dump();
  std::set<std::string> got;
  for (const auto& f : out["groups"][0]["files"]) got.insert(f["path"]);
  // Only the untouched file and the file in the Volumes folder without the marker remain.
  EXPECT_EQ(got, (std::set<std::string>{(deep / "kept").string(), (deep / "Volumes" / "other" / "copy").string()}));
}

TEST_F(Dups, FilesKeepWalkOrderDepthFirstInListingOrder) {
  const fs::path root = scratch_dir("order");
  // Every file has the same size and seed, so all of them form one group whose file order is the
  // walk order.
  for (const char* p : {"m/1", "m/z/2", "b/3", "k", "x/y/z/4", "q/5", "b/c/6", "a7"}) pattern_file(root / p, 2048, 9);
  // The expected order: depth first over the listings as the file system hands them out.
  std::vector<std::string> expected;
  std::function<void(const fs::path&)> walk = [&](const fs::path& dir) {
    DIR* d = opendir(dir.c_str());
    while (const dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      // Folders are recursed into in place, so the expected list is depth first in listing order.
      if (e->d_type == DT_DIR) {
        walk(dir / n);
      } else {
        expected.push_back((dir / n).string());
      }
    }
    closedir(d);
  };
  walk(root);
  // Five scans check that the order is stable.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(groups_of(scan_root(root)), std::vector<std::vector<std::string>>{expected});
}

TEST_F(Dups, OnlyTheFiveHundredMostWastefulGroupsAreKept) {
  const fs::path root = scratch_dir("many");
  // Group i: two copies of i + 1 bytes, so its waste is i + 1.
  std::uint64_t kept_waste = 0;
  for (int i = 0; i < 501; ++i) {
    // Group i holds two copies of i + 1 bytes; every group has a different length, so no two
    // groups can merge.
    const std::string body(static_cast<std::size_t>(i + 1), static_cast<char>('a' + i % 26));
    write_text(root / std::to_string(i) / "x", body);
    write_text(root / std::to_string(i) / "y", body);
    // Group 0 wastes only 1 byte and is the one dropped, so the kept waste is 2 + 3 + … + 501.
    if (i > 0) kept_waste += static_cast<std::uint64_t>(i + 1);
  }
  const Json out = scan_root(root);
  ASSERT_EQ(out["groups"].size(), 500u);
  EXPECT_EQ(out["groups"][0]["sizeBytes"], 501);
  EXPECT_EQ(out["groups"][499]["sizeBytes"], 2);
  EXPECT_EQ(out["totalWastedBytes"], kept_waste);
}

TEST_F(Dups, AFileGoneBeforeHashingDropsOutOfItsGroup) {
  const fs::path root = scratch_dir("vanish");
  for (const char* n : {"p1", "p2"}) pattern_file(root / n, 3000, 1);
  for (const char* n : {"t1", "t2", "t3"}) pattern_file(root / n, 4000, 2);
  // The walk sees all five files before two are removed.
  auto candidates = collect_candidates({root}, 1, {}, nullptr, Platform::Macos);
  ASSERT_EQ(candidates.size(), 5u);
  fs::remove(root / "p1");
  fs::remove(root / "t2");
  std::vector<std::uint64_t> done;
  std::mutex m;
  // The callback takes a lock because progress may arrive from more than one thread.
  const DuplicateScan out = build_groups(std::move(candidates), [&](const char* phase, const std::string&,
                                                                    std::uint64_t d, std::uint64_t total) {
    std::lock_guard<std::mutex> lk(m);
    EXPECT_STREQ(phase, "hashing");
    EXPECT_EQ(total, 5u);
    done.push_back(d);
  });
  // The pair that lost p1 has one file left and forms no group; the trio keeps t1 and t3.
  ASSERT_EQ(out.groups.size(), 1u);
  ASSERT_EQ(out.groups[0].files.size(), 2u);
  EXPECT_EQ((std::set<std::string>{out.groups[0].files[0].name, out.groups[0].files[1].name}),
            (std::set<std::string>{"t1", "t3"}));
  std::sort(done.begin(), done.end());
  EXPECT_EQ(done, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));  // failures are counted too
}

// Each folder holds a pair of equal files; between the walk and hashing, the first of each pair
// is replaced as the case says. Only the untouched pair may still be a group. Returns the
// mismatches, empty when every swapped file was skipped.
std::string swapped_pairs_mismatches(const fs::path& root) {
  // A case name, which is also its folder, and the change applied to that folder's file a.
  struct Swap {
    std::string name;
    void (*make)(const fs::path& folder);
  };
  // Each replacement differs from the walked file in kind, identity or length: a device link, a
  // pipe, a symlink to its twin, a new file with equal bytes, and a longer file.
  const std::vector<Swap> swaps = {
      {"untouched", [](const fs::path&) {}},
      {"link-to-dev-zero", [](const fs::path& f) {
         fs::remove(f / "a");
         fs::create_symlink("/dev/zero", f / "a");
       }},
      {"pipe", [](const fs::path& f) {
         fs::remove(f / "a");
         ::mkfifo((f / "a").c_str(), 0600);
       }},
      {"link-to-its-twin", [](const fs::path& f) {
         fs::remove(f / "a");
         fs::create_symlink("b", f / "a");
       }},
      {"another-file-alike", [](const fs::path& f) {
         fs::copy_file(f / "b", f / "copy");
         fs::rename(f / "copy", f / "a");
       }},
      {"grown", [](const fs::path& f) { write_text(f / "a", read_text(f / "b") + "more"); }},
  };
  for (std::size_t i = 0; i < swaps.size(); ++i) {
    // The seed is the case index, so pairs in different folders never match each other.
    pattern_file(root / swaps[i].name / "a", 3000, static_cast<std::uint32_t>(i));
    pattern_file(root / swaps[i].name / "b", 3000, static_cast<std::uint32_t>(i));
  }
  auto candidates = collect_candidates({root}, 1, {}, nullptr, Platform::Macos);
  // Applied after the walk and before hashing.
  for (const Swap& s : swaps) s.make(root / s.name);
  const DuplicateScan out = build_groups(std::move(candidates), nullptr);
  std::string mismatches;
  for (const DuplicateGroup& g : out.groups) {
    std::set<std::string> paths;
    // Paths are made relative to root so they can be compared with fixed strings.
    for (const DupFile& f : g.files) paths.insert(f.path.native().substr(root.string().size()));
    if (paths != std::set<std::string>{"/untouched/a", "/untouched/b"})
      for (const std::string& p : paths) mismatches += "grouped: " + p + "\n";
  }
  if (out.groups.size() != 1) mismatches += std::to_string(out.groups.size()) + " groups\n";
  return mismatches;
}

// In a child of its own with an alarm: a regression that reads a swapped device without end
// fails here instead of holding the suite. The child gets no per-test folders (test events are
// not sent in it), so it makes and removes its own.
TEST(DupsSwapped, AFileSwappedBeforeHashingIsSkippedAndReadNoFurther) {
  // The threadsafe style runs the child as a fresh process; the alarm ends a child that hangs on a
  // device or pipe after 60 seconds, which gives a nonzero exit.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(60);
        char tmpl[] = "/tmp/vornix-swapped-XXXXXX";
        const fs::path root = ::mkdtemp(tmpl);
        const std::string mismatches = swapped_pairs_mismatches(root);
        std::fputs(mismatches.c_str(), stderr);
        fs::remove_all(root);
        std::_Exit(mismatches.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Dups, ProgressIsThrottledAsSpecifiedAndBroadcast) {
  const fs::path root = scratch_dir("progress");
  // 989 empty files and 10 sized ones make 999 entries, plus the root, 1,000.
  for (int i = 0; i < 989; ++i) write_text(root / ("e" + std::to_string(i)), "");
  // Sizes and seeds change every two files, so there are five pairs of 2,000 to 2,004 bytes.
  for (int i = 0; i < 10; ++i) pattern_file(root / ("c" + std::to_string(i)), 2000 + i / 2, static_cast<std::uint32_t>(i / 2));
  RecordedEvents events;
  record_events(cmd.bus, events);
  // The 1,000-byte minimum leaves out the empty files, so only the ten sized files are hashed.
  const Json out = scan_root(root, 1000);  // the root and its 999 entries: 1,000 entries
  EXPECT_EQ(out["groups"].size(), 5u);
  std::vector<std::uint64_t> walking, hashing;
  for (const std::string& payload : payloads_named(events, "dup://progress")) {
    const Json e = Json::parse(payload);
    std::vector<std::string> keys;
    for (auto it = e.begin(); it != e.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"phase", "current", "done", "total"}));
    if (e["phase"] == "walking") {
      walking.push_back(e["done"]);
      // The total is unknown while walking and is sent as 0.
      EXPECT_EQ(e["total"], 0);
    } else {
      hashing.push_back(e["done"]);
      EXPECT_EQ(e["total"], 10);
    }
  }
  std::sort(walking.begin(), walking.end());
  std::sort(hashing.begin(), hashing.end());
  // Walking progress goes out every 256 entries; 1,024 would exceed the 1,000 entries, so there
  // are three events.
  EXPECT_EQ(walking, (std::vector<std::uint64_t>{256, 512, 768}));
  // Hashing reports once per file, 1 to 10.
  EXPECT_EQ(hashing, (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Dups, BlockedFoldersAndOddNamesAndMissingRoots) {
  // Mail under the home Library is blocked, so this copy is not reported.
  pattern_file(test_home() / "Library" / "Mail" / "V10" / "att", 3000, 4);
  pattern_file(test_home() / "Stuff" / "att", 3000, 4);
  pattern_file(test_home() / "Stuff" / "caf\xe9", 3000, 4);
  const Json out = scan_root(test_home());
  ASSERT_EQ(out["groups"].size(), 1u);
  std::set<std::string> got;
  for (const auto& f : out["groups"][0]["files"]) got.insert(f["path"]);
  // The file whose name has a byte that is not valid UTF-8 is reported under a name with different
  // trailing bytes, as the expected string shows.
  EXPECT_EQ(got, (std::set<std::string>{(test_home() / "Stuff" / "att").string(),
                                         (test_home() / "Stuff").string() + "/caf\xEF\xBF\xBD"}));
  // A missing root and a root that is a file both give no groups, not an error.
  EXPECT_EQ(scan_root(test_home() / "nope")["groups"].size(), 0u);
  EXPECT_EQ(scan_root(test_home() / "Stuff" / "att")["groups"].size(), 0u);  // a file as root
}

TEST_F(Dups, DefaultRootsFollowLinksToFoldersAndFailWithoutHome) {
  fs::create_directory(scratch_dir("real-docs") / "sub");
  fs::create_directory_symlink(scratch_dir("real-docs"), test_home() / "Documents");
  fs::create_directory(test_home() / "Music");
  write_text(test_home() / "Movies", "not a folder");
  // Default roots keep a symlink that leads to a folder and a plain folder, and leave out Movies
  // because it is a file and any folder that does not exist.
  auto roots = default_user_roots(Platform::Macos);
  ASSERT_TRUE(roots.ok());
  EXPECT_EQ(*roots, (std::vector<fs::path>{test_home() / "Documents", test_home() / "Music"}));

  pattern_file(test_home() / "Documents" / "sub" / "a", 1'000'000, 1);
  pattern_file(test_home() / "Music" / "a", 1'000'000, 1);
  EXPECT_EQ(groups_of(scan(Json::object())),
            (std::vector<std::vector<std::string>>{{(test_home() / "Documents" / "sub" / "a").string(),
                                                     (test_home() / "Music" / "a").string()}}));

  // Default roots need HOME, so the scan fails with the HOME error.
  unsetenv("HOME");
  const Outcome out = call_command(app, "scan_duplicates");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value.get<std::string>().rfind("Could not resolve $HOME: ", 0), 0u);
  // A named root needs no HOME.
  EXPECT_TRUE(call_command(app, "scan_duplicates", Json{{"root", scratch_dir("x").string()}}).ok);
}

TEST_F(Dups, TrashSelectedPassesTheBatchThrough) {
  // An empty batch passes through as an empty array.
  const Outcome empty = call_command(app, "trash_selected", Json{{"paths", Json::array()}});
  EXPECT_EQ(empty.value, Json::array());
  fs::create_directories(test_home() / "Documents" / "folder");
  const Outcome folder =
      call_command(app, "trash_selected", Json{{"paths", {(test_home() / "Documents" / "folder").string()}}});
  // A folder is refused with the not-a-regular-file error and left in place.
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.value.get<std::string>().rfind("Refused: selected path is not a regular file: ", 0), 0u)
      << folder.value;
  EXPECT_TRUE(fs::is_directory(test_home() / "Documents" / "folder"));
}

// A chain far deeper than the longest path: every candidate is found, named by its full path.
TEST(DupWalk, FindsCandidatesAtEveryLevelOfAChainBeyondTheLongestPath) {
  constexpr int kLevels = 5000;
  const fs::path root = scratch_dir("chain");
  // make_chain builds kLevels nested "d" folders with a file named "copy" every 1,000 levels and
  // returns the bottom folder's path, or an empty string if it fails.
  const std::string bottom = make_chain(root, kLevels, 1000, "copy");
  ASSERT_FALSE(bottom.empty());
  const auto found = collect_candidates({root}, 1, {}, nullptr, Platform::Macos);
  std::set<std::string> got;
  for (const auto& c : found) {
    got.insert(c.path);
    EXPECT_EQ(c.length, 6u);
  }
  std::set<std::string> expected;
  std::string path = root.string();
  // Builds the expected paths by appending "/d" once per level, so each path is the full path from
  // root.
  for (int level = 1; level <= kLevels; ++level) {
    path += "/d";
    if (level % 1000 == 0) expected.insert(path + "/copy");
  }
  EXPECT_EQ(found.size(), 5u);
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(got.count(bottom + "/copy"));
}

// Each noise name matches only exactly: case, plurals, empty names and trailing spaces do not
// match.
TEST(DupNoise, NamesMatchExactly) {
  for (const char* n : {".git", ".svn", ".hg", "node_modules", "DerivedData", "__pycache__", ".venv", "venv", ".tox",
                        ".cache", "Caches", "target", ".cargo", ".rustup", ".gradle", ".m2", ".npm", ".yarn",
                        ".pnpm-store", ".Trash"})
    EXPECT_TRUE(is_noise_dir(n)) << n;
  for (const char* n : {"caches", ".Git", "targets", "", "node_modules ", ".trash"}) EXPECT_FALSE(is_noise_dir(n)) << n;
}

}  // namespace
}  // namespace vornix
