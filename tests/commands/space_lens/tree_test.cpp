/*
 * Tests build_tree, the Space Lens walk that turns a folder into a LensNode tree of allocated
 * sizes. Most cases use scan, which runs build_tree with the default floor kLensFloor and a
 * cleared cancel flag. They check which entries become nodes, each node's size_bytes and
 * children_count, names and paths, errors at the root, cancellation, and how deep chains are cut
 * at kLensKeptDepth. Sizes are always compared with allocated_of, not file lengths. The permission
 * case reruns one named test in an unprivileged child process, which receives the tree's path
 * through the TREE environment variable.
 */
#include "commands/space_lens/tree.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/as_nobody.hpp"
#include "support/fixture_files.hpp"
#include "support/test_env.hpp"
#include "support/tree_fixtures.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

constexpr std::uint64_t MiB = 1 << 20;

// On failure, scan records a failed expectation and returns an empty LensNode, so the caller's own
// checks still run and report.
LensNode scan(const fs::path& root) {
  std::atomic<bool> cancel{false};
  auto r = build_tree(root, kLensFloor, cancel);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
  return r.ok() ? std::move(*r) : LensNode{};
}

// Returns the first kept child with that name, or nullptr when no such node was kept.
const LensNode* child(const LensNode& n, const std::string& name) {
  for (const auto& c : n.children)
    if (c.name == name) return &c;
  return nullptr;
}

// Names in the order the file system lists them.
std::vector<std::string> listing(const fs::path& dir) {
  // readdir gives the raw file-system order; the tie test compares against it.
  std::vector<std::string> out;
  DIR* d = opendir(dir.c_str());
  while (const dirent* e = readdir(d))
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
  closedir(d);
  return out;
}

// A file of exactly kLensFloor allocated bytes becomes a node, while one that is one block smaller
// does not. A 200 MiB sparse file occupies almost nothing and so is not a node either.
TEST(LensTree, FloorIsExactly50MiBOfAllocatedBlocks) {
  const fs::path root = scratch_dir("floor");
  allocate_file(root / "exact", kLensFloor);
  allocate_file(root / "one-block-less", kLensFloor - 4096);
  allocate_file(root / "sparse", 0);
  fs::resize_file(root / "sparse", 200 * MiB);  // long but occupies nothing
  ASSERT_EQ(allocated_of(root / "exact"), kLensFloor);
  ASSERT_EQ(allocated_of(root / "one-block-less"), kLensFloor - 4096);

  const LensNode n = scan(root);
  ASSERT_EQ(n.children.size(), 1u);
  EXPECT_EQ(n.children[0].name, "exact");
  EXPECT_EQ(n.children[0].path, (root / "exact").string());
  EXPECT_EQ(n.children[0].size_bytes, kLensFloor);
  EXPECT_FALSE(n.children[0].is_dir);
  EXPECT_EQ(n.children[0].children_count, 0u);
  // The root still sums all three files: kLensFloor + (kLensFloor - 4096) + the sparse file's few
  // blocks.
  EXPECT_EQ(n.size_bytes, 2 * kLensFloor - 4096 + allocated_of(root / "sparse"));
  // children_count counts every entry, kept as a node or not.
  EXPECT_EQ(n.children_count, 3u);
}

// hundred (about 100 MiB) is above the floor and becomes a node; forty (about 40 MiB) is not. The
// 1 MiB files are never nodes but add to their folder.
TEST(LensTree, SmallFilesCountInTheirFolderButAreNeverNodes) {
  const fs::path root = scratch_dir("small");
  std::uint64_t hundred = 0, forty = 0;
  for (int i = 0; i < 100; ++i) {
    allocate_file(root / "hundred" / std::to_string(i), MiB);
    hundred += allocated_of(root / "hundred" / std::to_string(i));
  }
  for (int i = 0; i < 40; ++i) {
    allocate_file(root / "forty" / std::to_string(i), MiB);
    forty += allocated_of(root / "forty" / std::to_string(i));
  }
  const LensNode n = scan(root);
  const LensNode* h = child(n, "hundred");
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->is_dir);
  EXPECT_EQ(h->size_bytes, hundred);
  EXPECT_EQ(h->children_count, 100u);
  EXPECT_TRUE(h->children.empty());
  EXPECT_EQ(child(n, "forty"), nullptr);
  EXPECT_EQ(n.size_bytes, hundred + forty);  // a directory's own blocks count nothing
  EXPECT_EQ(n.children_count, 2u);
}

// Sizes 90 (via deep), 80 and four ties of 60 MiB. Larger sizes come first, and the ties must
// follow the readdir order captured by listing.
TEST(LensTree, KeptChildrenAreLargestFirstAndTiesKeepListingOrder) {
  const fs::path root = scratch_dir("order");
  for (const char* name : {"tie-a", "tie-b", "tie-c", "tie-d"}) allocate_file(root / name, 60 * MiB);
  allocate_file(root / "big", 80 * MiB);
  allocate_file(root / "deep" / "x" / "y" / "huge", 90 * MiB);
  const LensNode n = scan(root);
  std::vector<std::string> ties;
  for (const auto& name : listing(root))
    if (name.rfind("tie-", 0) == 0) ties.push_back(name);
  std::vector<std::string> expected{"deep", "big"};
  expected.insert(expected.end(), ties.begin(), ties.end());
  std::vector<std::string> got;
  for (const auto& c : n.children) got.push_back(c.name);
  EXPECT_EQ(got, expected);
  // The chain down to the large file is kept at every depth, each with its full path.
  const LensNode* y = &n.children[0];
  // deep's chain has one child at each level down to huge.
  for (const char* name : {"x", "y", "huge"}) {
    ASSERT_EQ(y->children.size(), 1u);
    y = &y->children[0];
    EXPECT_EQ(y->name, name);
  }
  EXPECT_EQ(y->path, (root / "deep" / "x" / "y" / "huge").string());
}

// Links and the FIFO are counted as entries but followed for nothing: 3 entries, 0 bytes, no
// nodes.
TEST(LensTree, LinksAndSpecialFilesAreCountedButAddNothing) {
  const fs::path root = scratch_dir("links");
  const fs::path big = scratch_dir("elsewhere");
  allocate_file(big / "blob", 60 * MiB);
  fs::create_directory_symlink(big, root / "to-big");
  fs::create_symlink(big / "blob", root / "to-blob");
  mkfifo((root / "pipe").c_str(), 0600);
  const LensNode n = scan(root);
  EXPECT_EQ(n.children_count, 3u);
  EXPECT_EQ(n.size_bytes, 0u);
  EXPECT_TRUE(n.children.empty());
}

// Runs inside the unprivileged child (see UnreadableFoldersAddNothing).
TEST(LensTreeUnprivileged, UnreadableFolders) {
  // The test is skipped in the normal run and runs only when the parent test starts it.
  if (!in_unprivileged_child()) GTEST_SKIP() << "runs only in the unprivileged child process";
  const fs::path root = std::getenv("TREE");
  const LensNode n = scan(root);
  // "locked" (no permission) and "nosearch" (listable, entries unreadable) count as entries;
  // the entries of "nosearch" cannot be read, so they are not counted there.
  EXPECT_EQ(n.children_count, 3u);
  ASSERT_EQ(n.children.size(), 1u);
  EXPECT_EQ(n.children[0].name, "open");
  EXPECT_EQ(n.size_bytes, n.children[0].size_bytes);
  // Scanning nosearch itself lists nothing countable: without search permission, its entries
  // cannot be examined.
  const LensNode nosearch = scan(root / "nosearch");
  EXPECT_EQ(nosearch.children_count, 0u);
  EXPECT_EQ(nosearch.size_bytes, 0u);
  mark_unprivileged_child_done();
}

TEST(LensTree, UnreadableFoldersAddNothingButAreCounted) {
  // The child must reach the tree without privileges, so the test root and each folder on the way
  // are opened to others.
  open_test_root_to_others();
  const fs::path root = test_home() / "perm";
  allocate_file(root / "open" / "blob", 60 * MiB);
  allocate_file(root / "locked" / "blob", 60 * MiB);
  allocate_file(root / "nosearch" / "blob", 60 * MiB);
  // locked gets no permissions at all.
  fs::permissions(root / "locked", fs::perms::none);
  // nosearch can be read by group and others but not searched.
  fs::permissions(root / "nosearch", fs::perms::owner_all | fs::perms::others_read | fs::perms::group_read,
                  fs::perm_options::replace);
  for (const fs::path& p : {fs::path(test_home()), root, root / "open"})
    fs::permissions(p, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec, fs::perm_options::replace);
  fs::permissions(root / "open" / "blob", fs::perms::others_read, fs::perm_options::add);
  // Reruns the named test as an unprivileged process with TREE set; exit 0 means it passed.
  EXPECT_EQ(run_test_unprivileged("LensTreeUnprivileged.UnreadableFolders", {{"TREE", root.string()}}), 0);
}

TEST(LensTree, RootErrorsAndSingleNodes) {
  const fs::path dir = scratch_dir("roots");
  write_text(dir / "small.txt", "x");
  fs::create_directory(dir / "empty");
  fs::create_directory_symlink(dir / "empty", dir / "link");
  mkfifo((dir / "fifo").c_str(), 0600);
  std::atomic<bool> cancel{false};

  // A file root yields a single node sized by its allocated blocks.
  auto file = build_tree(dir / "small.txt", kLensFloor, cancel);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file->name, "small.txt");
  EXPECT_FALSE(file->is_dir);
  EXPECT_EQ(file->size_bytes, allocated_of(dir / "small.txt"));
  EXPECT_GT(file->size_bytes, 0u);  // allocated, not the one-byte length

  auto empty = build_tree(dir / "empty", kLensFloor, cancel);
  ASSERT_TRUE(empty.ok());
  // An empty folder serializes with zero size, zero count and an empty children array.
  EXPECT_EQ(to_json(*empty).dump(),
            R"({"name":"empty","path":")" + (dir / "empty").string() +
                R"(","sizeBytes":0,"isDir":true,"childrenCount":0,"children":[]})");

  struct Case {
    fs::path root;
    std::string error;
  };
  const std::vector<Case> cases = {
      {dir / "missing", "Couldn't read " + (dir / "missing").string() + ": No such file or directory (os error 2)"},
      {dir / "link", "Root " + (dir / "link").string() + " is a symlink"},
      {dir / "fifo", (dir / "fifo").string() + " is not a directory"},
  };
  for (const auto& c : cases) {
    auto r = build_tree(c.root, kLensFloor, cancel);
    ASSERT_FALSE(r.ok()) << c.root;
    EXPECT_EQ(r.error(), c.error);
  }
}

TEST(LensTree, NamesOfOddPaths) {
  struct Case {
    std::string path, name;
  } cases[] = {{"/", "/"},         {"/a/b", "b"},   {"/a/b/", "b"},    {"/a/b/.", "b"},
               {"/a/..", "/a/.."}, {"rel", "rel"},  {".", "."},        {std::string("/x/\xff" "y"), "\xEF\xBF\xBDy"}};
  // A trailing slash and a trailing "." are dropped before the last component is taken. A path
  // ending in ".." is returned whole, and "/" stays "/". Bytes that are not valid UTF-8 are
  // replaced.
  for (const auto& c : cases) EXPECT_EQ(node_name(c.path), c.name) << c.path;
}

TEST(LensTree, InvalidUtf8NamesComeBackReplaced) {
  const fs::path root = scratch_dir("utf8");
  const std::string bad = "caf\xe9";
  // The invalid byte is replaced in the node's name and in every path below it, so to_json can
  // serialize the tree without throwing.
  allocate_file(root / bad / "blob", 60 * MiB);
  const LensNode n = scan(root);
  ASSERT_EQ(n.children.size(), 1u);
  EXPECT_EQ(n.children[0].name, "caf\xEF\xBF\xBD");
  EXPECT_EQ(n.children[0].path, root.string() + "/caf\xEF\xBF\xBD");
  EXPECT_EQ(n.children[0].children[0].path, root.string() + "/caf\xEF\xBF\xBD/blob");
  EXPECT_NO_THROW((void)to_json(n).dump());
}

TEST(LensTree, ASetFlagStopsTheWalkAtTheFirstEntry) {
  const fs::path root = scratch_dir("cancelled");
  write_text(root / "a" / "b", "x");
  std::atomic<bool> cancel{true};
  // With the flag already set, the walk fails at its first entry with the cancel message.
  auto r = build_tree(root, kLensFloor, cancel);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Scan annulé");
  // An empty folder has no entry at which to notice it.
  fs::create_directory(root / "void");
  // The empty folder succeeds despite the set flag.
  EXPECT_TRUE(build_tree(root / "void", kLensFloor, cancel).ok());
}

// A chain of folders as deep as full paths allow, walked on a thread with a small stack.
TEST(LensTree, PathMaxDeepChainsFitAnyStack) {
  const fs::path root = scratch_dir("deep");
  // Each level is created relative to the previous folder's descriptor, so no call ever takes the
  // full path. The loop stops while the path still has room for a final /d and a file name.
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  std::string path = root.string();
  int levels = 0;
  while (path.size() + 2 + 16 < PATH_MAX) {
    ASSERT_EQ(mkdirat(fd, "d", 0755), 0);
    const int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
    path += "/d";
    ++levels;
  }
  close(fd);
  allocate_file(path + "/blob", 4096);
  const std::uint64_t blob = allocated_of(path + "/blob");
  // More than 1500 levels makes the chain far deeper than any 256 KiB stack could follow with one
  // frame per level.
  ASSERT_GT(levels, 1500);

  struct Run {
    fs::path root;
    // If the thread never assigns out, the error "not run" shows in the assertion.
    Result<LensNode> out = Err{"not run"};
  } run{root};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // The walk runs on a thread with a 256 KiB stack and must still finish.
  pthread_attr_setstacksize(&attr, 256 * 1024);
  pthread_t t;
  ASSERT_EQ(pthread_create(
                &t, &attr,
                [](void* p) -> void* {
                  auto* r = static_cast<Run*>(p);
                  std::atomic<bool> cancel{false};
                  r->out = build_tree(r->root, kLensFloor, cancel);
                  return nullptr;
                },
                &run),
            0);
  pthread_join(t, nullptr);
  pthread_attr_destroy(&attr);
  ASSERT_TRUE(run.out.ok()) << run.out.error();
  EXPECT_EQ(run.out->size_bytes, blob);
  // The root holds a single entry, the first d.
  EXPECT_EQ(run.out->children_count, 1u);

  // With a floor of 0 every level is kept down to the kept depth; the folder there has no
  // children, and a scan of its own path (what the page does when it is opened) goes on below.
  std::atomic<bool> cancel{false};
  // depth adds up the levels walked over all parts. Each next part starts from the last kept
  // folder, whose own level was already counted.
  fs::path from = root;
  int depth = 0;
  for (;;) {
    // A floor of 0 keeps every entry, so each part is a single chain.
    auto part = build_tree(from, 0, cancel);
    ASSERT_TRUE(part.ok()) << part.error();
    EXPECT_EQ(part->size_bytes, blob);
    const LensNode* n = &*part;
    std::size_t below = 0;
    while (!n->children.empty()) n = &n->children[0], ++below;
    // No part may go deeper than kLensKeptDepth.
    ASSERT_LE(below, kLensKeptDepth);
    depth += static_cast<int>(below);
    if (!n->is_dir) {
      EXPECT_EQ(n->path, path + "/blob");
      EXPECT_EQ(n->size_bytes, blob);
      break;
    }
    // A part that ends on a folder must stop at exactly the kept depth. That folder still reports
    // its one entry and the full size below it.
    ASSERT_EQ(below, kLensKeptDepth) << "only the kept depth ends a part early";
    EXPECT_EQ(n->children_count, 1u);
    EXPECT_EQ(n->size_bytes, blob);
    from = n->path;
  }
  // levels folders plus the blob itself make levels + 1 steps in total.
  EXPECT_EQ(depth, levels + 1);
}

// The map of a chain far deeper than any path: sizes count every level, and the answer holds the
// kept depth's nodes only, so its size grows no faster than the depth.
TEST(LensTree, ADeepChainCountsEveryLevelAndItsAnswerStaysSmall) {
  // A chain of 5000 levels is built. The size check compares it against find_allocated_bytes over
  // the whole root.
  constexpr int kLevels = 5000;
  const fs::path root = scratch_dir("chain");
  ASSERT_FALSE(make_chain(root, kLevels, 1000).empty());
  std::atomic<bool> cancel{false};
  // A floor of 1 keeps every node with any allocated bytes. A directory's own blocks count
  // nothing, so only the path to the file qualifies.
  auto tree = build_tree(root, 1, cancel);
  ASSERT_TRUE(tree.ok()) << tree.error();
  EXPECT_EQ(tree->size_bytes, find_allocated_bytes(root));
  const LensNode* n = &*tree;
  std::string expected = root.string();
  std::size_t depth = 0;
  while (!n->children.empty()) {
    n = &n->children[0];
    expected += "/d";
    ++depth;
    EXPECT_EQ(n->path, expected);
  }
  // The kept chain stops at kLensKeptDepth, even though the file lies deeper.
  EXPECT_EQ(depth, kLensKeptDepth);
  EXPECT_EQ(n->children_count, 1u);
  EXPECT_EQ(n->size_bytes, tree->size_bytes) << "no file above level 1000";
  // A bound of 64 bytes per level keeps the JSON answer linear in depth.
  EXPECT_LE(to_json(*tree).dump().size(), 64u * kLevels);
}

}  // namespace
}  // namespace vornix
