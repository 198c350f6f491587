// The batch frame: all or nothing for the policy, then one call of the Trash facility.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <tuple>

#include "safety/caller_path.hpp"
#include "safety/trash.hpp"
#include "support/fixture_files.hpp"
#include "support/home_trash.hpp"
#include "support/private_mounts.hpp"
#include "support/test_env.hpp"
#include "support/without_dac_override.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
using Strings = std::vector<std::string>;

TEST(TrashBatch, AnEmptyListNeedsNoHome) {
  ::unsetenv("HOME");
  // All three entry points share one signature. An empty list succeeds without touching HOME,
  // while a non-empty one needs it.
  for (auto op : {&move_to_trash, &move_lens_to_trash, &move_selected_to_trash}) {
    auto r = op({}, Platform::Macos);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->empty());
  }
  auto r = move_to_trash({"/tmp/anything"}, Platform::Macos);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Could not resolve $HOME: environment variable not found");
}

TEST(TrashBatch, OneRefusalAndNothingMoves) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a/data", "a");
  write_text(h / "Library/Caches/b", "b");
  write_text(h / "Documents/keep.txt", "k");
  // The refused item is in the middle of the list, so neither the items before it nor the items
  // after it may move.
  auto r = move_to_trash({h / "Library/Caches/a", h / "Documents/keep.txt", h / "Library/Caches/b"}, Platform::Macos);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Refused: path is not within any whitelisted location: " + (h / "Documents/keep.txt").string());
  EXPECT_TRUE(fs::exists(h / "Library/Caches/a/data"));
  EXPECT_TRUE(fs::exists(h / "Library/Caches/b"));
  // The Trash folder is not even created, so checking the policy comes before any work on the
  // Trash.
  EXPECT_FALSE(fs::exists(h / ".local/share/Trash"));
}

TEST(TrashBatch, CleanupFollowsLinksButMovesTheLinkItself) {
  const fs::path h = test_home();
  write_text(h / "Documents/private.txt", "p");
  write_text(h / "Library/Caches/target/blob", "t");
  fs::create_symlink(h / "Documents/private.txt", h / "Library/Caches/to-documents");
  fs::create_directory_symlink(h / "Library/Caches/target", h / "Library/Caches/to-target");

  // The cleanup rule judges a link by its target: the link leads into Documents, so it is refused
  // with the target's path in the message.
  auto refused = move_to_trash({h / "Library/Caches/to-documents"}, Platform::Macos);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Refused: path is not within any whitelisted location: " + (h / "Documents/private.txt").string());
  EXPECT_TRUE(fs::is_symlink(h / "Library/Caches/to-documents"));

  // A link into an allowed cache folder is moved as the link itself, and its target's contents
  // stay in place.
  auto moved = move_to_trash({h / "Library/Caches/to-target"}, Platform::Macos);
  ASSERT_TRUE(moved) << moved.error();
  EXPECT_EQ(*moved, Strings{(h / "Library/Caches/to-target").string()});
  EXPECT_TRUE(fs::is_symlink(home_trash_files() / "to-target"));
  EXPECT_EQ(read_text(h / "Library/Caches/target/blob"), "t");
}

TEST(TrashBatch, SelectionsReturnTheResolvedPaths) {
  const fs::path h = test_home();
  write_text(h / "Documents/Projects/old/a.txt", "a");
  write_text(h / "Documents/Projects/b.txt", "b");
  fs::create_directory_symlink(h / "Documents/Projects", h / "proj");
  const ino_t folder = inode_of(h / "Documents/Projects/old");

  // The selection is given through the proj link, but the real folder moves, and the resolved path
  // is what gets returned.
  auto lens = move_lens_to_trash({h / "proj/old"}, Platform::Macos);
  ASSERT_TRUE(lens) << lens.error();
  EXPECT_EQ(*lens, Strings{(h / "Documents/Projects/old").string()});
  EXPECT_EQ(inode_of(home_trash_files() / "old"), folder);

  auto sel = move_selected_to_trash({h / "proj/b.txt"}, Platform::Macos);
  ASSERT_TRUE(sel) << sel.error();
  EXPECT_EQ(*sel, Strings{(h / "Documents/Projects/b.txt").string()});
  EXPECT_EQ(read_text(home_trash_files() / "b.txt"), "b");
  // The link the path was reached through is left as it was.
  EXPECT_TRUE(fs::is_symlink(h / "proj"));
}

TEST(TrashBatch, VanishedPathsAreSkippedUnderEveryRule) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/here", "x");
  // Missing paths are skipped under every rule, even a missing path in Documents that the cleanup
  // rule would otherwise refuse, so existence is checked before policy.
  for (auto op : {&move_to_trash, &move_lens_to_trash, &move_selected_to_trash}) {
    auto r = op({h / "Library/Caches/gone", h / "Documents/gone"}, Platform::Macos);
    ASSERT_TRUE(r) << r.error();
    EXPECT_TRUE(r->empty());
  }
  auto r = move_to_trash({h / "Library/Caches/gone", h / "Library/Caches/here"}, Platform::Macos);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, Strings{(h / "Library/Caches/here").string()});
}

TEST(TrashBatch, AnItemCoveredByAnEarlierOneMovesWithIt) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/sub/file", "f");
  write_text(h / "Library/Caches/other", "o");
  // The list holds a folder, a file inside it, the folder again, and a separate item. Only the
  // folder and the separate item are reported, because the duplicate and the covered file go along
  // with the folder.
  auto r = move_to_trash({h / "Library/Caches/app", h / "Library/Caches/app/sub/file", h / "Library/Caches/app",
                          h / "Library/Caches/other"}, Platform::Macos);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, (Strings{(h / "Library/Caches/app").string(), (h / "Library/Caches/other").string()}));
  EXPECT_EQ(read_text(home_trash_files() / "app/sub/file"), "f");
  // The other way round both exist when their turn comes: both move.
  write_text(h / "Downloads/pack/inner.zip", "z");
  // Here the inner file comes first, so it still exists when its turn comes and moves on its own,
  // and its parent folder follows.
  auto r2 = move_to_trash({h / "Downloads/pack/inner.zip", h / "Downloads/pack"}, Platform::Macos);
  ASSERT_TRUE(r2) << r2.error();
  EXPECT_EQ(r2->size(), 2u);
  EXPECT_EQ(read_text(home_trash_files() / "inner.zip"), "z");
  EXPECT_TRUE(fs::is_directory(home_trash_files() / "pack"));
}

TEST(TrashBatch, AFacilityFailureIsReportedWithThePrefix) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a", "a");
  // A regular file sits where the Trash folder should be, so opening it fails and the item is left
  // in place.
  write_text(h / ".local/share/Trash", "a file where the Trash folder belongs");
  auto r = move_to_trash({h / "Library/Caches/a"}, Platform::Macos);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Failed to move to Trash: could not move " + (h / "Library/Caches/a").string() +
                           " to the Trash: cannot open " + (h / ".local/share/Trash").string() +
                           ": Not a directory (os error 20)");
  EXPECT_TRUE(fs::exists(h / "Library/Caches/a"));
}

TEST(TrashBatch, ALaterFailureLeavesTheEarlierItemsInTheTrashAndTheRestInPlace) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a", "a");
  write_text(h / "Library/Caches/b", "b");
  write_text(h / "Library/Logs/c", "c");
  // The Trash runs out of room for descriptions after the first item: made read-only then.
  fs::create_directories(h / ".local/share/Trash/files");
  fs::create_directories(h / ".local/share/Trash/info");
  auto first = move_to_trash({h / "Library/Caches/a"}, Platform::Macos);
  ASSERT_TRUE(first) << first.error();
  ::chmod((h / ".local/share/Trash/info").c_str(), 0500);
  Result<std::vector<std::string>> r = Err{""};
  without_dac_override([&] { r = move_to_trash({h / "Library/Caches/b", h / "Library/Logs/c"}, Platform::Macos); });
  ::chmod((h / ".local/share/Trash/info").c_str(), 0700);
  ASSERT_FALSE(r);
  // The error names b, the first item of this call, and c is never attempted. Item a from the
  // earlier call stays in the Trash.
  EXPECT_EQ(r.error().rfind("Failed to move to Trash: could not move " + (h / "Library/Caches/b").string(), 0), 0u);
  EXPECT_TRUE(fs::exists(h / "Library/Caches/b"));
  EXPECT_TRUE(fs::exists(h / "Library/Logs/c"));
}

// A folder that is or holds a mount point would take the mounted tree to the Trash, and emptying
// the Trash would reach into it: refused under every rule, before anything of the batch moves.
TEST(TrashBatch, AnItemThatIsOrHoldsAMountPointRefusesTheBatch) {
  // Bind mounts need a private mount namespace. Where one cannot be set up, the whole test is
  // skipped rather than failed.
  if (auto refused = enter_private_mount_namespace()) GTEST_SKIP() << *refused << "; the mount cases are not run";
  const fs::path h = test_home();
  const fs::path outside = scratch_dir("outside");
  write_text(outside / "precious/data.txt", "p");
  write_text(outside / "file.txt", "f");
  write_text(h / "Library/Caches/ok/blob", "ok");
  write_text(h / "Documents/ok.txt", "ok");
  write_text(h / "Documents/notes.txt", "n");
  fs::create_directories(h / "Library/Caches/app/sub/m");
  fs::create_directories(h / "Documents/Project/m");
  TestMount in_cache, in_project, on_file;
  // Three bind mounts are set up: one deep inside a cache folder, one inside a project folder, and
  // one laid over a single file.
  for (auto [mount, from, onto] : {std::tuple{&in_cache, outside / "precious", h / "Library/Caches/app/sub/m"},
                                   std::tuple{&in_project, outside / "precious", h / "Documents/Project/m"},
                                   std::tuple{&on_file, outside / "file.txt", h / "Documents/notes.txt"}})
    if (auto refused = mount->bind(from, onto)) GTEST_SKIP() << *refused << "; the mount cases are not run";

  // This is the shared text that separates each refusal from the path to unmount.
  const std::string first = " \u2014 unmount it first: ";
  struct Case {
    Rule rule;
    fs::path admitted, item;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {Rule::Cleanup, h / "Library/Caches/ok", h / "Library/Caches/app",
       "Refused: folder holds a mount point (" + (h / "Library/Caches/app/sub/m").string() + ")" + first +
           (h / "Library/Caches/app").string()},
      {Rule::TreeSelection, h / "Documents/ok.txt", h / "Documents/Project",
       "Refused: folder holds a mount point (" + (h / "Documents/Project/m").string() + ")" + first +
           (h / "Documents/Project").string()},
      {Rule::TreeSelection, h / "Documents/ok.txt", h / "Documents/Project/m",
       "Refused: path is a mount point" + first + (h / "Documents/Project/m").string()},
      {Rule::FileSelection, h / "Documents/ok.txt", h / "Documents/notes.txt",
       "Refused: path is a mount point" + first + (h / "Documents/notes.txt").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.string());
    // The admitted item is listed first, and the refusal of the second still keeps it from moving,
    // so the mount check runs over the whole batch before anything moves.
    auto r = trash_batch(c.rule, {c.admitted, c.item}, Platform::Macos);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.refusal);
    EXPECT_TRUE(fs::exists(c.admitted));
    EXPECT_TRUE(fs::exists(c.item));
  }
  EXPECT_EQ(read_text(outside / "precious/data.txt"), "p");
  EXPECT_EQ(read_text(outside / "file.txt"), "f");
  // No Trash folder appears, so the mounted trees were never reachable from the Trash.
  EXPECT_FALSE(fs::exists(home_trash_files()));
}

TEST(ToPaths, KeepsTheTextsUnchangedAndDecodesFileUris) {
  // The texts cover a tilde, a relative path, a trailing slash and a non-UTF-8 byte. Each must
  // come back exactly as given, with no expansion or trimming.
  const Strings texts = {"/a/b", "~/x", "relative", "/with/trailing/", std::string("/bad/\xff")};
  const auto paths = to_paths(texts);
  ASSERT_TRUE(paths) << paths.error();
  ASSERT_EQ(paths->size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ((*paths)[i].native(), texts[i]);
  // A file URI has its scheme stripped and its percent escapes decoded into raw bytes, including a
  // byte that is not valid UTF-8.
  const auto uri = to_paths({"file:///a/b%20c/%FF"});
  ASSERT_TRUE(uri) << uri.error();
  EXPECT_EQ(uri->at(0).native(), "/a/b c/\xFF");
}

}  // namespace
}  // namespace vornix
