// The Linux Trash facility: renames into the Trash of the item's own file system, never
// replaces, never merges, never copies, stops at the first failure.
#include "platform/trash_facility.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

ino_t inode_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(TrashFacility, RenamesIntoHomeTrashKeepingInodesAndNeverReplacing) {
  const fs::path h = test_home();
  const fs::path trash = h / ".Trash";
  write_text(h / "a/report.txt", "first");
  write_text(h / "b/report.txt", "second");
  write_text(h / "c/report.txt", "third");
  write_text(h / "d/folder/inner", "in");
  write_text(h / "e/folder/other", "other");
  write_text(h / "noext", "n1");
  write_text(h / "x/noext", "n2");
  const ino_t first = inode_of(h / "a/report.txt");
  const ino_t folder = inode_of(h / "d/folder");

  ASSERT_TRUE(trash_items({h / "a/report.txt", h / "b/report.txt", h / "c/report.txt", h / "d/folder", h / "e/folder",
                           h / "noext", h / "x/noext"}));
  struct stat st;
  ASSERT_EQ(::lstat(trash.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(read_text(trash / "report.txt"), "first");
  EXPECT_EQ(inode_of(trash / "report.txt"), first);
  EXPECT_EQ(read_text(trash / "report 2.txt"), "second");
  EXPECT_EQ(read_text(trash / "report 3.txt"), "third");
  // Folders of the same name are not merged.
  EXPECT_EQ(inode_of(trash / "folder"), folder);
  EXPECT_EQ(read_text(trash / "folder/inner"), "in");
  EXPECT_FALSE(fs::exists(trash / "folder/other"));
  EXPECT_EQ(read_text(trash / "folder 2/other"), "other");
  EXPECT_EQ(read_text(trash / "noext 2"), "n2");
  EXPECT_FALSE(fs::exists(h / "a/report.txt"));
  EXPECT_FALSE(fs::exists(h / "d/folder"));
}

TEST(TrashFacility, ALinkMovesAsItselfAndItsTargetStays) {
  const fs::path h = test_home();
  write_text(h / "target/data", "keep");
  fs::create_directory_symlink(h / "target", h / "link");
  fs::create_symlink(h / "nowhere", h / "dangling");
  fs::create_symlink(h / "target", h / "slash-link");
  ASSERT_TRUE(trash_items({h / "link", h / "dangling", fs::path(h.string() + "/slash-link/")}));
  EXPECT_TRUE(fs::is_symlink(h / ".Trash/link"));
  EXPECT_EQ(fs::read_symlink(h / ".Trash/link"), h / "target");
  EXPECT_TRUE(fs::is_symlink(h / ".Trash/dangling"));
  EXPECT_TRUE(fs::is_symlink(h / ".Trash/slash-link"));
  EXPECT_EQ(read_text(h / "target/data"), "keep");
}

TEST(TrashFacility, TheFirstFailureStopsTheList) {
  const fs::path h = test_home();
  write_text(h / "one", "1");
  write_text(h / "three", "3");
  const Status s = trash_items({h / "one", h / "two", h / "three"});
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "could not move " + (h / "two").string() + " to the Trash: No such file or directory (os error 2)");
  EXPECT_TRUE(fs::exists(h / ".Trash/one"));
  EXPECT_TRUE(fs::exists(h / "three"));
}

TEST(TrashFacility, RefusesOddItemsAndAForeignTrash) {
  const fs::path h = test_home();
  write_text(h / "dir/f", "f");
  for (const fs::path& odd : {fs::path("/"), h / "dir/..", h / "dir/."}) {
    const Status s = trash_items({odd});
    ASSERT_FALSE(s) << odd;
    EXPECT_NE(s.error().find("not an item that can be moved"), std::string::npos) << s.error();
  }
  // The Trash itself cannot go into itself.
  fs::create_directories(h / ".Trash");
  EXPECT_FALSE(trash_items({h / ".Trash"}));
  EXPECT_TRUE(fs::is_directory(h / ".Trash"));
  // A Trash that is a link elsewhere receives nothing.
  fs::remove_all(h / ".Trash");
  const fs::path elsewhere = scratch_dir("elsewhere");
  fs::create_directory_symlink(elsewhere, h / ".Trash");
  const Status s = trash_items({h / "dir/f"});
  ASSERT_FALSE(s);
  EXPECT_TRUE(fs::exists(h / "dir/f"));
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST(TrashFacility, LongNamesStayWithinTheNameLimit) {
  const fs::path h = test_home();
  const std::string name = std::string(251, 'n') + ".txt";
  write_text(h / "a" / name, "a");
  write_text(h / "b" / name, "b");
  ASSERT_TRUE(trash_items({h / "a" / name, h / "b" / name}));
  EXPECT_EQ(read_text(h / ".Trash" / name), "a");
  EXPECT_EQ(read_text(h / ".Trash" / (std::string(249, 'n') + " 2.txt")), "b");
}

TEST(TrashFacility, AnotherFileSystemUsesItsOwnPerUserTrash) {
  // /dev/shm is a memory file system, apart from the one HOME lives on.
  struct stat home_st, shm_st;
  ASSERT_EQ(::stat(test_home().c_str(), &home_st), 0);
  if (::stat("/dev/shm", &shm_st) != 0 || shm_st.st_dev == home_st.st_dev || ::access("/dev/shm", W_OK) != 0)
    GTEST_SKIP() << "no writable second file system at /dev/shm";
  char tmpl[] = "/dev/shm/vornix-test-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path base = tmpl;
  const fs::path item = base / "item.bin";
  write_text(item, "payload");
  const ino_t ino = inode_of(item);
  const Status s = trash_items({item});
  const fs::path mine = fs::path("/dev/shm/.Trashes") / std::to_string(::geteuid());
  std::error_code ec;
  // Find what landed there under our unique name, then clean up what this test made.
  bool found = false;
  if (s) {
    for (const auto& e : fs::directory_iterator(mine, ec)) {
      if (inode_of(e.path()) == ino) {
        found = true;
        EXPECT_EQ(read_text(e.path()), "payload");
        fs::remove(e.path(), ec);
      }
    }
  }
  struct stat st;
  const bool made = ::lstat(mine.c_str(), &st) == 0;
  fs::remove_all(base, ec);
  fs::remove(mine, ec);  // only when empty: other runs may share it
  fs::remove("/dev/shm/.Trashes", ec);
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE(found);
  ASSERT_TRUE(made);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_FALSE(fs::exists(test_home() / ".Trash/item.bin"));
}

TEST(TrashFacility, NeedsAHome) {
  write_text(test_home() / "f", "f");
  ::unsetenv("HOME");
  const Status s = trash_items({test_home() / "f"});
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "Could not resolve $HOME: environment variable not found");
  EXPECT_TRUE(fs::exists(test_home() / "f"));
}

}  // namespace
}  // namespace vornix
