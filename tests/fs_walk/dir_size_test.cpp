/*
 * Tests disk measurement: allocated_bytes turns 512-byte block counts into bytes, saturating
 * instead of overflowing, and dir_size adds the allocated size and count of every regular file
 * below a path. dir_size follows no links, skips what it cannot read, and copes with very deep and
 * wide trees, tight descriptor limits and concurrent callers. scan_root measures each child of a
 * folder in listing order and sums them. Most results are checked against find-based helpers over
 * the same tree.
 */
#include "fs_walk/fs_walk.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <thread>

#include "support/as_nobody.hpp"
#include "support/build_paths.hpp"
#include "support/fixture_files.hpp"
#include "support/test_env.hpp"
#include "support/tree_fixtures.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// 2^55 blocks of 512 bytes is 2^64, one past the largest value; 2^55 - 1 blocks gives 2^64 - 512
// exactly, and anything from 2^55 up gives the maximum.
TEST(AllocatedBytes, MultipliesBlocksAndSaturatesFromTwoToThe55) {
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t below = (std::uint64_t{1} << 55) - 1;
  EXPECT_EQ(allocated_bytes(0), 0u);
  // 8 blocks of 512 bytes are 4096 bytes.
  EXPECT_EQ(allocated_bytes(8), 4096u);
  EXPECT_EQ(allocated_bytes(below), below * 512);
  EXPECT_EQ(allocated_bytes(std::uint64_t{1} << 55), kMax);
  EXPECT_EQ(allocated_bytes(kMax), kMax);
}

TEST(DirSize, EdgeCasesOfSinglePaths) {
  const fs::path root = scratch_dir("edges");
  write_text(root / "one-byte", "x");
  fs::create_directories(root / "big");
  for (int i = 0; i < 20; ++i) write_text(root / "big" / ("f" + std::to_string(i)), std::string(10000, 'b'));
  fs::create_directory_symlink(root / "big", root / "link-to-big");
  ::mkfifo((root / "pipe").c_str(), 0644);

  const Measure one = dir_size(root / "one-byte");
  EXPECT_EQ(one.files, 1u);
  EXPECT_EQ(one.bytes, allocated_of(root / "one-byte"));
  // A one-byte file still takes at least one allocated block.
  EXPECT_GE(one.bytes, 512u) << "allocated blocks, not the length";

  struct Case {
    const char* name;
    fs::path path;
  };
  // A missing path, a link even to a full folder, a pipe, and a path below a regular file all give
  // zero bytes and zero files.
  for (const Case& c : {Case{"missing", root / "missing"}, Case{"link to a big folder", root / "link-to-big"},
                        Case{"pipe", root / "pipe"}, Case{"below a file", root / "one-byte" / "x"}}) {
    const Measure m = dir_size(c.path);
    EXPECT_EQ(m.bytes, 0u) << c.name;
    EXPECT_EQ(m.files, 0u) << c.name;
  }
  EXPECT_EQ(dir_size(root / "big").files, 20u);
}

TEST(DirSize, LinksInsideAWalkAddNothingAndHiddenFilesCount) {
  const fs::path root = scratch_dir("walk");
  write_text(root / ".DS_Store", std::string(6000, 'x'));
  write_text(root / "sub" / ".hidden" / "f", "y");
  fs::create_directories(root / "elsewhere");
  write_text(root / "elsewhere" / "big", std::string(1 << 20, 'z'));
  const fs::path outside = scratch_dir("outside");
  write_text(outside / "huge", std::string(2 << 20, 'z'));
  fs::create_directory_symlink(outside, root / "sub" / "to-outside");
  fs::create_symlink(outside / "huge", root / "to-huge");
  fs::create_directory_symlink(root, root / "sub" / "loop");

  const Measure m = dir_size(root);
  // Only the three real files count: the link to an outside folder, the link to a huge file and
  // the link back to the root add nothing and do not loop.
  EXPECT_EQ(m.files, 3u);
  EXPECT_EQ(m.bytes, allocated_of(root / ".DS_Store") + allocated_of(root / "sub" / ".hidden" / "f") +
                         allocated_of(root / "elsewhere" / "big"));
}

TEST(DirSize, SparseFilesCountWhatTheyUseAndHardLinksCountPerLink) {
  const fs::path root = scratch_dir("sparse");
  write_sparse(root / "sparse", 1ull << 30);
  write_text(root / "data", std::string(50000, 'd'));
  fs::create_hard_link(root / "data", root / "data-link");
  const Measure m = dir_size(root);
  EXPECT_EQ(m.files, 3u);
  // A 1 GiB sparse file counts only its allocated blocks, and each hard link counts once, doubling
  // the data file.
  EXPECT_LT(m.bytes, 1u << 20) << "a 1 GiB sparse file uses a few blocks";
  EXPECT_EQ(m.bytes, allocated_of(root / "sparse") + 2 * allocated_of(root / "data"));
}

// Each seed gives a different mixed tree; dir_size must agree with find on bytes and files.
TEST(DirSize, MatchesFindOnGeneratedTrees) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const fs::path root = scratch_dir("tree" + std::to_string(seed));
    make_mixed_tree(root, seed, 120);
    const Measure m = dir_size(root);
    EXPECT_EQ(m.bytes, find_allocated_bytes(root)) << "seed " << seed;
    EXPECT_EQ(m.files, find_file_count(root)) << "seed " << seed;
    EXPECT_GT(m.files, 100u);
  }
}

TEST(DirSize, MatchesFindOnTheRepository) {
  // The source folders only: build folders inside the checkout change while other tests run.
  for (const char* sub : {"src", "tests"}) {
    const fs::path dir = fs::path(vornix::testing::source_dir()) / sub;
    const Measure m = dir_size(dir);
    EXPECT_EQ(m.bytes, find_allocated_bytes(dir)) << sub;
    EXPECT_EQ(m.files, find_file_count(dir)) << sub;
  }
}

TEST(DirSize, DeepAndWideTreesAndConcurrentCallers) {
  const fs::path root = scratch_dir("deep");
  fs::path d = root;
  for (int i = 0; i < 400; ++i) {
    d /= "d";
    fs::create_directory(d);
    write_text(d / "f", "x");
  }
  for (int i = 0; i < 2000; ++i) fs::create_directory(root / ("w" + std::to_string(i)));
  for (int i = 0; i < 2000; i += 3) write_text(root / ("w" + std::to_string(i)) / "g", "y");
  const std::uint64_t expected = find_allocated_bytes(root);

  std::vector<Measure> results(4);
  std::vector<std::thread> threads;
  // Four threads measure the same tree at once; each must get the full result.
  for (size_t t = 0; t < results.size(); ++t) threads.emplace_back([&, t] { results[t] = dir_size(root); });
  for (auto& t : threads) t.join();
  for (const Measure& m : results) {
    // 400 files down the chain plus one in every third wide folder, 0 to 1998: 667.
    EXPECT_EQ(m.files, 400u + 667u);
    EXPECT_EQ(m.bytes, expected);
  }
}

// A chain far deeper than the longest path: every level is walked and counted, by dir_size and by
// scan_root's measure of its one child.
TEST(DirSize, ChainsBeyondTheLongestPathCountEveryLevel) {
  constexpr int kLevels = 5000;
  const fs::path root = scratch_dir("chain");
  ASSERT_FALSE(make_chain(root, kLevels, 10).empty());
  const Measure m = dir_size(root);
  // The chain holds one file per ten levels, 500 in all.
  EXPECT_EQ(m.files, kLevels / 10u);
  EXPECT_EQ(m.bytes, find_allocated_bytes(root));
  // scan_root sees the chain's one child and must measure it exactly as dir_size does.
  const RootScan scan = scan_root(root);
  ASSERT_EQ(scan.entries.size(), 1u);
  EXPECT_EQ(scan.entries[0].files, m.files);
  EXPECT_EQ(scan.total, m.bytes);
}

// A comb holds a waiting sibling at every level: the walk keeps a bounded number of folders open
// whatever the depth, so it counts everything with few descriptors to spare.
TEST(DirSize, ACombDeeperThanTheDescriptorLimitCountsEveryLevel) {
  constexpr int kLevels = 3000;
  const fs::path root = scratch_dir("comb");
  make_comb(root, kLevels);
  const std::uint64_t expected = find_allocated_bytes(root);
  ASSERT_EQ(find_file_count(root), std::uint64_t{kLevels});

  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  // The entries in /proc/self/fd count the descriptors open now; the cap leaves about 128 more,
  // far fewer than the comb's 3000 levels.
  const auto open_now = static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
  rlimit tight = before;
  // The minimum keeps the soft limit from being raised above its current value.
  tight.rlim_cur = std::min<rlim_t>(before.rlim_cur, open_now + 128);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  const Measure m = dir_size(root);
  ::setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_EQ(m.files, std::uint64_t{kLevels});
  EXPECT_EQ(m.bytes, expected);
}

// Runs inside the unprivileged child (see UnreadableFoldersCountNothing).
TEST(DirSizeUnprivileged, SkipsWhatCannotBeRead) {
  if (!in_unprivileged_child()) GTEST_SKIP() << "runs only in the unprivileged child process";
  const fs::path root = std::getenv("TREE");
  // The parent computes the expected bytes and passes them with the tree path through the
  // environment.
  const std::uint64_t expected = std::strtoull(std::getenv("EXPECTED_BYTES"), nullptr, 10);
  const Measure m = dir_size(root);
  EXPECT_EQ(m.bytes, expected);
  // Only readable/a and b count: nothing is counted below locked, unlisted or nosearch.
  EXPECT_EQ(m.files, 2u);
  EXPECT_EQ(m.bytes, find_allocated_bytes(root)) << "find skips the same folders";
  // Measuring or scanning the locked folder itself gives nothing.
  EXPECT_EQ(dir_size(root / "locked").bytes, 0u);
  const RootScan s = scan_root(root / "locked");
  EXPECT_TRUE(s.entries.empty());
  // Tells the parent process that the child test ran.
  mark_unprivileged_child_done();
}

TEST(DirSize, UnreadableFoldersCountNothingAndTheRestStillCounts) {
  open_test_root_to_others();
  const fs::path root = test_home() / "perm";
  write_text(root / "readable" / "a", std::string(5000, 'a'));
  write_text(root / "b", "b");
  write_text(root / "locked" / "secret", std::string(90000, 's'));
  write_text(root / "unlisted" / "c", "c");
  write_text(root / "nosearch" / "d", "d");
  const std::uint64_t expected = allocated_of(root / "readable" / "a") + allocated_of(root / "b");
  // No permissions at all: locked cannot be listed or entered. unlisted can be entered but not
  // listed; nosearch can be listed but not entered.
  fs::permissions(root / "locked", fs::perms::none);
  fs::permissions(root / "unlisted", fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  fs::permissions(root / "nosearch", fs::perms::owner_all | fs::perms::others_read | fs::perms::group_read);
  // replace sets exactly these bits, so the unprivileged user can list and enter every folder on
  // the path down to readable.
  for (const fs::path& p : {fs::path(test_home()), root, root / "readable"})
    fs::permissions(p, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec, fs::perm_options::replace);
  // Runs the named test in an unprivileged child with the tree and expected size in its
  // environment; status 0 means it passed.
  EXPECT_EQ(run_test_unprivileged("DirSizeUnprivileged.SkipsWhatCannotBeRead",
                                  {{"TREE", root.string()}, {"EXPECTED_BYTES", std::to_string(expected)}}),
            0);
}

// Each child's figures must equal dir_size of its path; an undecodable name keeps its raw bytes in
// path but gets one replacement character per bad byte in name; a link child measures zero.
TEST(ScanRoot, MeasuresEachChildInListingOrder) {
  const fs::path root = scratch_dir("root");
  write_text(root / "a" / "x", std::string(10000, 'x'));
  write_text(root / "b", "b");
  write_text(root / std::string("bad\xff\xfe"), "n");
  fs::create_symlink(root / "a", root / "link");
  const RootScan s = scan_root(root);
  ASSERT_EQ(s.entries.size(), 4u);
  std::uint64_t total = 0;
  bool saw_bad = false;
  for (const Entry& e : s.entries) {
    const Measure m = dir_size(e.path);
    EXPECT_EQ(e.size, m.bytes) << e.name;
    EXPECT_EQ(e.files, m.files) << e.name;
    EXPECT_EQ(e.path.parent_path(), root);
    if (e.path.filename() == std::string("bad\xff\xfe")) {
      saw_bad = true;
      EXPECT_EQ(e.name, "bad\xEF\xBF\xBD\xEF\xBF\xBD");
    }
    if (e.name == "link") {
      EXPECT_EQ(e.size, 0u);
    }
    total += e.size;
  }
  EXPECT_TRUE(saw_bad);
  EXPECT_EQ(s.total, total);
}

// A regular file or a missing path is not a folder to scan: no entries and a total of zero.
TEST(ScanRoot, AFileOrAMissingFolderGivesNothing) {
  const fs::path root = scratch_dir("f");
  write_text(root / "file", "x");
  for (const fs::path& p : {root / "file", root / "missing"}) {
    const RootScan s = scan_root(p);
    EXPECT_EQ(s.total, 0u);
    EXPECT_TRUE(s.entries.empty());
  }
}

}  // namespace
}  // namespace vornix
