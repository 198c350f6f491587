// Paths spelled oddly, or changed while a batch runs: one spelling is judged as every other,
// refusals come before anything moves, and the check and the move are made on the same open
// folder, so nothing outside the admitted region ever moves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "safety/path_spelling.hpp"
#include "safety/trash.hpp"
#include "support/fixture_files.hpp"
#include "support/folder_swapper.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// Appends a trailing slash, which the tests use as a hostile spelling of a link or folder.
std::string slash(const fs::path& p) { return p.string() + "/"; }

// canonical_spelling collapses repeated slashes, drops "." components and trailing slashes, and
// keeps ".." as written, because stepping up cannot be settled on text alone. "" stays "" and "./"
// becomes ".".
TEST(PathSpelling, OneSpellingPerPath) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/a/b", "/a/b"},          {"/a/b/", "/a/b"},        {"/a//b///", "/a/b"},   {"/a/./b/.", "/a/b"},
      {"/./a/b", "/a/b"},        {"//a/b", "/a/b"},        {"/", "/"},             {"//", "/"},
      {"/.", "/"},               {"/a/../b", "/a/../b"},   {"/a/b/..", "/a/b/.."}, {"a/./b/", "a/b"},
      {"./a", "a"},              {".", "."},               {"./", "."},            {"", ""},
  };
  for (const auto& [in, out] : cases) {
    auto r = canonical_spelling(in);
    ASSERT_TRUE(r) << in;
    EXPECT_EQ(r->native(), out) << in;
  }
  // The length 10 keeps the NUL inside the string. The refusal quotes only the text before the
  // NUL, "/a/b".
  auto nul = canonical_spelling(std::string("/a/b\0/../c", 10));
  ASSERT_FALSE(nul);
  EXPECT_EQ(nul.error(), "Refused: path contains a NUL byte: /a/b");
}

// A plain file name is one non-empty component that is not "." or ".." and holds no slash or NUL.
// Names such as "..a" and "a b" are still plain.
TEST(PathSpelling, PlainFileNames) {
  for (const std::string ok : {"a.plist", "x", "..a", "a b"}) EXPECT_TRUE(is_plain_file_name(ok)) << ok;
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "a/b", "/", std::string("a\0b", 3)})
    EXPECT_FALSE(is_plain_file_name(bad)) << bad;
}

// Every spelling reduces to the link, which lies in Documents, so it is refused even though its
// target is in Caches. The link and the target's content stay untouched.
TEST(HostilePaths, ALinkWithATrailingSlashIsStillTheLink) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/blob", "cache");
  fs::create_directories(h / "Documents");
  fs::create_directory_symlink(h / "Library/Caches/app", h / "Documents/lnk");
  for (const std::string& spelled : {slash(h / "Documents/lnk"), (h / "Documents/lnk").string() + "/.",
                                     (h / "Documents//lnk//").string()}) {
    auto r = move_to_trash({spelled}, Platform::Macos);
    ASSERT_FALSE(r) << spelled;
    EXPECT_EQ(r.error(), "Refused: path is not within any whitelisted location: " + (h / "Documents/lnk").string());
  }
  EXPECT_TRUE(fs::is_symlink(h / "Documents/lnk"));
  EXPECT_EQ(read_text(h / "Library/Caches/app/blob"), "cache");

  // The disk map refuses a link however it is written, and never follows it.
  write_text(h / "Documents/Old/letter.txt", "dear");
  fs::create_directories(h / "proj");
  fs::create_directory_symlink(h / "Documents/Old", h / "proj/lnk");
  // The disk-map batch refuses a link given with a trailing slash instead of following it into
  // Documents/Old.
  auto lens = move_lens_to_trash({slash(h / "proj/lnk")}, Platform::Macos);
  ASSERT_FALSE(lens);
  EXPECT_EQ(lens.error(), "Refused: selected path is a symlink (never followed): " + (h / "proj/lnk").string());
  EXPECT_EQ(read_text(h / "Documents/Old/letter.txt"), "dear");
  // The duplicate-file batch refuses the same link too, and the letter it leads to stays in place.
  auto dup = move_selected_to_trash({slash(h / "proj/lnk")}, Platform::Macos);
  ASSERT_FALSE(dup);
  EXPECT_EQ(read_text(h / "Documents/Old/letter.txt"), "dear");
}

// "second/." is judged and moved as the folder second. The result lists both items in canonical
// spelling.
TEST(HostilePaths, ADotComponentIsJudgedAndMovedAsItsFolder) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/first/a", "1");
  write_text(h / "Library/Caches/second/b", "2");
  // The inode is taken before the move, so the Trash entry can be shown to be the same folder
  // rather than a copy.
  const ino_t second = inode_of(h / "Library/Caches/second");
  auto r = move_to_trash({h / "Library/Caches/first", (h / "Library/Caches/second").string() + "/."}, Platform::Macos);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, (std::vector<std::string>{(h / "Library/Caches/first").string(), (h / "Library/Caches/second").string()}));
  // Even with the macOS profile the moved folder lands in h/.local/share/Trash/files.
  EXPECT_EQ(inode_of(h / ".local/share/Trash/files/second"), second);
  EXPECT_FALSE(fs::exists(h / "Library/Caches/first"));
}

// "app/sub/.." names app, not sub, so app is what arrives in the Trash, as its unchanged inode
// shows.
TEST(HostilePaths, AParentStepAtTheEndMovesWhatItNames) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/sub/x", "x");
  const ino_t app = inode_of(h / "Library/Caches/app");
  auto r = move_to_trash({(h / "Library/Caches/app/sub/..").string()}, Platform::Macos);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(inode_of(h / ".local/share/Trash/files/app"), app);
}

// A NUL in the second path refuses the whole batch for each of the three batch functions. The
// valid first item is not moved either.
TEST(HostilePaths, ANulByteRefusesTheBatchBeforeAnythingMoves) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a", "a");
  write_text(h / "Library/Caches/b", "b");
  // The 20-byte suffix starts with the NUL, so the text after it, which would climb to Documents,
  // is never looked at; the refusal quotes only the part before it.
  const std::string hidden = (h / "Library/Caches/b").string() + std::string("\0/../../../Documents", 20);
  for (auto op : {&move_to_trash, &move_lens_to_trash, &move_selected_to_trash}) {
    auto r = op({h / "Library/Caches/a", fs::path(hidden)}, Platform::Macos);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Refused: path contains a NUL byte: " + (h / "Library/Caches/b").string());
  }
  EXPECT_TRUE(fs::exists(h / "Library/Caches/a"));
  EXPECT_TRUE(fs::exists(h / "Library/Caches/b"));
}

// Runs `batch` many times while a folder on the item's way is swapped for a link to `bait`'s
// folder; `bait` must never move, and the item is always in place or in the Trash.
void race(const std::function<Result<std::vector<std::string>>(const std::vector<fs::path>&, Platform)>& batch,
          const fs::path& swapped, const fs::path& item_name, const fs::path& bait) {
  // Trash entries are collected from here at the end, to prove that each moved file was an item
  // and never the bait.
  const fs::path trash = test_home() / ".local/share/Trash/files";
  int moved = 0;
  {
    // The swapper runs only within this block. Its scope ends before the final checks, so they see
    // a stable tree.
    FolderSwapper swapper(swapped, bait.parent_path());
    // 300 tries give the swap many chances to land between the check and the move. A try may move
    // nothing, so only successes are counted.
    for (int i = 0; i < 300; ++i) {
      const fs::path item = swapped / item_name;
      auto r = batch({item}, Platform::Macos);
      if (r && !r->empty()) ++moved;
      // ASSERT stops at the first try in which the bait changed, and names that try.
      ASSERT_EQ(read_text(bait), "bait") << "try " << i;
      if (r && !r->empty()) {
        // Put a new one in place for the next try, into whichever name holds the real folder.
        for (const fs::path& d : {swapped, swapped_aside(swapped)}) {
          struct stat st;
          // lstat does not follow links, so the swapped-in link to the bait's folder is never
          // taken for the real one.
          if (::lstat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            std::ofstream(d / item_name) << "item";
            break;
          }
        }
      }
    }
  }
  EXPECT_EQ(read_text(bait), "bait");
  // Everything that went to the Trash is an item, never the bait.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(trash, ec)) EXPECT_EQ(read_text(e.path()), "item") << e.path();
  // The count is only reported, not checked, because how often the race lets a move through
  // depends on timing.
  std::printf("%d of 300 tries moved the item\n", moved);
}

// The swapped folder is on the cleanup item's way and the bait sits in Documents, which cleanup
// never admits.
TEST(HostilePaths, AFolderSwappedForALinkDuringTheBatchNeverLetsAnythingOutsideMove) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/sub/file.txt", "item");
  write_text(h / "Documents/file.txt", "bait");
  race(move_to_trash, h / "Library/Caches/app/sub", "file.txt", h / "Documents/file.txt");
}

// Here the bait is outside the home, which the duplicate-file batch must never move.
TEST(HostilePaths, ASwappedFolderNeverLetsTheDuplicateBatchMoveAFileOutsideHome) {
  const fs::path h = test_home();
  const fs::path outside = scratch_dir("outside");
  write_text(h / "Pictures/set/copy.jpg", "item");
  write_text(outside / "copy.jpg", "bait");
  race(move_selected_to_trash, h / "Pictures/set", "copy.jpg", outside / "copy.jpg");
}

// The disk-map batch is raced the same way, with the bait in a scratch folder outside the home.
TEST(HostilePaths, ASwappedFolderNeverLetsTheDiskMapMoveAFileOutsideHome) {
  const fs::path h = test_home();
  const fs::path outside = scratch_dir("outside");
  write_text(h / "proj/build/out.o", "item");
  write_text(outside / "out.o", "bait");
  race(move_lens_to_trash, h / "proj/build", "out.o", outside / "out.o");
}

}  // namespace
}  // namespace vornix
