// The Linux Trash facility: the freedesktop.org layout (files/ and info/), renames into the
// Trash of the item's own file system through the open parent folder, never replaces, never
// merges, never copies; putting back never overwrites.
#include "platform/trash_facility.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/mount_table.hpp"
#include "platform/trash_folders.hpp"
#include "platform/unique_fd.hpp"
#include "support/fixture_files.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// The home Trash these tests expect when XDG_DATA_HOME is unset; the XDG test at the end shows
// that a relative value also falls back to this place.
fs::path home_trash() { return test_home() / ".local/share/Trash"; }

// Opens the item's parent folder and hands trash_entry only the leaf name, so the move goes
// through that open folder. The full path is passed too, for the description. Because of this
// split, the leaf must be a single entry name (see the refusal test).
Result<TrashedEntry> trash_path(const fs::path& p) {
  UniqueFd parent(::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent.ok()) return Err{"cannot open the parent"};
  return trash_entry(parent.get(), p.filename().native(), p);
}

TEST(TrashFacility, FilesAndDescriptionsInTheHomeTrashNeverReplacing) {
  const fs::path h = test_home();
  write_text(h / "a/report.txt", "first");
  write_text(h / "b/report.txt", "second");
  write_text(h / "d/folder/inner", "in");
  write_text(h / "e/folder/other", "other");
  write_text(h / "odd/caf\xc3\xa9 & 100%.txt", "odd");
  const ino_t first = inode_of(h / "a/report.txt");
  const ino_t folder = inode_of(h / "d/folder");

  // The first report.txt takes its own name in files/, and its description is that name plus
  // ".trashinfo". The unchanged inode shows the file was renamed, not copied.
  auto a = trash_path(h / "a/report.txt");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->in_trash, home_trash() / "files/report.txt");
  EXPECT_EQ(a->info, home_trash() / "info/report.txt.trashinfo");
  EXPECT_EQ(a->inode, first);
  EXPECT_EQ(read_text(home_trash() / "files/report.txt"), "first");
  EXPECT_EQ(inode_of(home_trash() / "files/report.txt"), first);
  const std::string info = read_text(home_trash() / "info/report.txt.trashinfo");
  // rfind(..., 0) == 0 is a prefix test. The description must start with the group line and then
  // the absolute Path. Only the DeletionDate key is checked, because its value depends on the
  // clock.
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + (h / "a/report.txt").string() + "\nDeletionDate=", 0), 0u) << info;
  struct stat st;
  // lstat, so that a link standing in the Trash's place would not be followed. Only the permission
  // bits are compared.
  ASSERT_EQ(::lstat(home_trash().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);

  // The name is already taken, so " 2" goes before the extension: report.txt becomes "report
  // 2.txt", for both the file and its description.
  ASSERT_TRUE(trash_path(h / "b/report.txt"));
  EXPECT_EQ(read_text(home_trash() / "files/report 2.txt"), "second");
  EXPECT_TRUE(fs::exists(home_trash() / "info/report 2.txt.trashinfo"));
  // Folders of the same name are not merged.
  ASSERT_TRUE(trash_path(h / "d/folder"));
  // The second "folder" becomes "folder 2". The first keeps its inode and never receives "other",
  // which shows the two were not merged.
  ASSERT_TRUE(trash_path(h / "e/folder"));
  EXPECT_EQ(inode_of(home_trash() / "files/folder"), folder);
  EXPECT_FALSE(fs::exists(home_trash() / "files/folder/other"));
  EXPECT_EQ(read_text(home_trash() / "files/folder 2/other"), "other");
  // The path is percent-encoded as a URI path.
  ASSERT_TRUE(trash_path(h / "odd/caf\xc3\xa9 & 100%.txt"));
  // Each byte that is not plain path text is escaped. 0xC3 0xA9 becomes %C3%A9, a space becomes
  // %20, & becomes %26 and % becomes %25. Only the tail is matched, because the front is the test
  // home's path.
  EXPECT_NE(read_text(home_trash() / "info/caf\xc3\xa9 & 100%.txt.trashinfo").find("/odd/caf%C3%A9%20%26%20100%25.txt\n"),
            std::string::npos);
}

TEST(TrashFacility, AClaimedOrOccupiedNameIsSkippedAndTheClaimIsGivenBack) {
  const fs::path h = test_home();
  // A file left in files/ without its description, and a description without its file.
  write_text(home_trash() / "files/x.txt", "orphan");
  // "x.txt" is taken in files/ and "x 2.txt" is taken in info/. A name is usable only when it is
  // free in both folders, so the first free one is "x 3.txt".
  write_text(home_trash() / "info/x 2.txt.trashinfo", "[Trash Info]\n");
  write_text(h / "x.txt", "mine");
  auto e = trash_path(h / "x.txt");
  ASSERT_TRUE(e) << e.error();
  EXPECT_EQ(e->in_trash, home_trash() / "files/x 3.txt");
  EXPECT_EQ(read_text(home_trash() / "files/x.txt"), "orphan");
  // The attempt at x.txt must leave no description behind, or the orphan in files/ would seem to
  // gain a description it never had.
  EXPECT_FALSE(fs::exists(home_trash() / "info/x.txt.trashinfo")) << "the failed claim was given back";
  EXPECT_EQ(read_text(home_trash() / "files/x 3.txt"), "mine");
}

TEST(TrashFacility, ALinkMovesAsItselfAndItsTargetStays) {
  const fs::path h = test_home();
  write_text(h / "target/data", "keep");
  fs::create_directory_symlink(h / "target", h / "link");
  fs::create_symlink(h / "nowhere", h / "dangling");
  // Trashing a link to a folder moves the link itself. The check at 93 shows its stored target is
  // unchanged, and 95 shows the folder it points at is untouched.
  ASSERT_TRUE(trash_path(h / "link"));
  ASSERT_TRUE(trash_path(h / "dangling"));
  EXPECT_TRUE(fs::is_symlink(home_trash() / "files/link"));
  EXPECT_EQ(fs::read_symlink(home_trash() / "files/link"), h / "target");
  EXPECT_TRUE(fs::is_symlink(home_trash() / "files/dangling"));
  EXPECT_EQ(read_text(h / "target/data"), "keep");
}

TEST(TrashFacility, RefusesOddNamesTheTrashItselfAndAForeignTrash) {
  const fs::path h = test_home();
  write_text(h / "dir/f", "f");
  UniqueFd dir(::open((h / "dir").c_str(), O_RDONLY | O_DIRECTORY));
  // Each of these is refused because it is not a single entry of the open folder. Only a substring
  // of the error is checked.
  for (const std::string odd : {"", ".", "..", "a/b"}) {
    auto r = trash_entry(dir.get(), odd, h / "dir" / odd);
    ASSERT_FALSE(r) << odd;
    EXPECT_NE(r.error().find("not an item that can be moved"), std::string::npos) << r.error();
  }
  ASSERT_TRUE(trash_path(h / "dir/f"));
  // Neither the Trash itself nor an item already inside it may be trashed. The check at 110
  // confirms the refused item stays where it was.
  EXPECT_FALSE(trash_path(home_trash()));
  EXPECT_FALSE(trash_path(home_trash() / "files/f"));
  EXPECT_TRUE(fs::exists(home_trash() / "files/f"));
  // A Trash that is a link elsewhere receives nothing.
  fs::remove_all(home_trash());
  const fs::path elsewhere = scratch_dir("elsewhere");
  // The home Trash is replaced by a link to another folder. Trashing must then fail, leave the
  // item in place, and write nothing through the link.
  fs::create_directory_symlink(elsewhere, home_trash());
  write_text(h / "dir/g", "g");
  EXPECT_FALSE(trash_path(h / "dir/g"));
  EXPECT_TRUE(fs::exists(h / "dir/g"));
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST(TrashFacility, FollowsXdgDataHomeWhenAbsolute) {
  const fs::path data = scratch_dir("data");
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  write_text(test_home() / "f", "f");
  // The move happens while XDG_DATA_HOME is absolute, so it lands in data/Trash.
  auto e = trash_path(test_home() / "f");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(*home_trash_dir(), test_home() / ".local/share/Trash");
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(e) << e.error();
  EXPECT_EQ(e->in_trash, data / "Trash/files/f");
}

TEST(TrashFacility, LongNamesLeaveRoomForTheDescription) {
  const fs::path h = test_home();
  // 251 + 4 = 255 bytes. Adding ".trashinfo" (10 bytes) to the description's name would overflow a
  // 255-byte name.
  const std::string name = std::string(251, 'n') + ".txt";
  write_text(h / "a" / name, "a");
  write_text(h / "b" / name, "b");
  auto a = trash_path(h / "a" / name);
  auto b = trash_path(h / "b" / name);
  ASSERT_TRUE(a) << a.error();
  ASSERT_TRUE(b) << b.error();
  // The stem is cut and the extension kept: 241 + 4 = 245 bytes, plus 10 bytes for ".trashinfo",
  // makes 255.
  EXPECT_EQ(a->in_trash.filename().native(), std::string(241, 'n') + ".txt");
  // The " 2" suffix costs two more bytes, so the stem shrinks to 239: 239 + 2 + 4 = 245 again.
  EXPECT_EQ(b->in_trash.filename().native(), std::string(239, 'n') + " 2.txt");
  EXPECT_EQ(read_text(b->in_trash), "b");
}

// Puts an entry back the way restore_last_trashed does at the bottom: through the item opened
// in its Trash and the original's open folder.
Status put_back(const TrashedEntry& e, const fs::path& topdir = {}) {
  // Its arguments are the Trash folder (the parent of files/), the volume's top folder (empty for
  // the home Trash) and the name the item has in files/.
  Result<TrashedItem> item = open_trashed_item(e.in_trash.parent_path().parent_path(), topdir, e.in_trash.filename());
  if (!item) return Err{item.error()};
  // The inode, change time and original place were recorded at trashing time. Any difference means
  // the object under that name is not the one this entry trashed.
  if (item->identity.inode != e.inode || item->changed_ns != e.changed_ns || item->original != e.original)
    return Err{"it is no longer in the Trash"};
  UniqueFd to(::open(e.original.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!to.ok()) return Err{"its folder is gone"};
  // put_back_item renames into the open folder under the original name. As the test below shows,
  // it refuses when something already lies there.
  return put_back_item(*item, to.get(), e.original.filename());
}

TEST(TrashFacility, PutBackNeverOverwritesAndChecksIdentity) {
  const fs::path h = test_home();
  write_text(h / "p/one", "1");
  write_text(h / "p/two", "2");
  write_text(h / "p/three", "3");
  auto one = trash_path(h / "p/one");
  auto two = trash_path(h / "p/two");
  auto three = trash_path(h / "p/three");
  ASSERT_TRUE(one && two && three);
  ASSERT_TRUE(put_back(*one));
  EXPECT_EQ(read_text(h / "p/one"), "1");
  EXPECT_EQ(inode_of(h / "p/one"), one->inode);
  EXPECT_FALSE(fs::exists(one->info));
  // Taken meanwhile: stays in the Trash, with its description.
  write_text(h / "p/two", "new");
  auto taken = put_back(*two);
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.error(), "something else now lies at its place");
  EXPECT_EQ(read_text(h / "p/two"), "new");
  EXPECT_EQ(read_text(two->in_trash), "2");
  EXPECT_TRUE(fs::exists(two->info));
  // Another object under the same name in the Trash is not ours to move.
  fs::remove(three->in_trash);
  // The impostor is a different object under the same name, so the identity check in put_back
  // rejects it.
  write_text(three->in_trash, "impostor");
  auto gone = put_back(*three);
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error(), "it is no longer in the Trash");
  EXPECT_FALSE(fs::exists(h / "p/three"));
  // A second put back finds nothing to do and harms nothing.
  EXPECT_FALSE(put_back(*one));
  EXPECT_EQ(read_text(h / "p/one"), "1");
}

TEST(TrashFacility, TheDescriptionNamesThePlace) {
  const fs::path top = "/media/usb";
  const struct {
    const char* text;
    fs::path topdir;
    std::optional<fs::path> place;
  } cases[] = {
      {"[Trash Info]\nPath=/h/a%20b\nDeletionDate=2026-01-01T00:00:00\n", {}, fs::path("/h/a b")},
      {"[Trash Info]\r\nPath=/h/n%FF\r\n", {}, fs::path("/h/n\xff")},
      {"[Trash Info]\nPath=docs/x\n", top, top / "docs/x"},
      {"[Trash Info]\nPath=docs/x\n", {}, std::nullopt},             // relative in the home Trash
      {"[Other]\nPath=/h/a\n", {}, std::nullopt},                     // not the group
      {"Path=/h/a\n", {}, std::nullopt},                                // no group at all
      {"[Trash Info]\nPath=/h/a%00b\n", {}, std::nullopt},            // an encoded NUL
      {"[Trash Info]\nPath=/h/a%zz\n", {}, std::nullopt},             // a bad escape
      {"[Trash Info]\nPath=/h/a\nPath=/etc/x\n", {}, std::nullopt},  // two places
      {"[Trash Info]\nPath=\n", {}, std::nullopt},
      {"", {}, std::nullopt},
  };
  // A volume's Trash joins a relative Path to its top folder, while the home Trash accepts only
  // absolute ones. A CRLF line end is accepted, and %FF decodes to a raw byte rather than text.
  for (const auto& c : cases) EXPECT_EQ(trash_info_place(c.text, c.topdir), c.place) << c.text;
}

TEST(TrashFolders, MountPointsFromMountinfo) {
  // Mountinfo fields are separated by spaces. The mount point is the fifth field, and the type
  // follows the " - " separator after a variable number of optional fields.
  const std::string text =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "35 22 0:31 / /media/usb\\040disk rw - vfat /dev/sdb1 rw\n"
      "garbage\n"
      "37 22 0:40 / /mnt/share rw,relatime shared:9 master:2 - fuse.sshfs me@host: rw\n"
      "36 22 0:32 / /mnt/back\\134slash rw - tmpfs none rw";
  std::vector<fs::path> points;
  std::vector<std::string> types;
  for (const MountEntry& m : mounts_in(text)) {
    points.push_back(m.point);
    types.push_back(m.type);
  }
  // \040 and \134 are octal escapes that decode to a space and a backslash. The "garbage" line
  // yields nothing, and the last line is parsed without a trailing newline.
  EXPECT_EQ(points, (std::vector<fs::path>{"/", "/media/usb disk", "/mnt/share", "/mnt/back\\slash"}));
  EXPECT_EQ(types, (std::vector<std::string>{"ext4", "vfat", "fuse.sshfs", "tmpfs"}));
}

TEST(TrashFolders, EmptyingRemovesFilesInfoAndSizesButNeverFollowsALinkOut) {
  const fs::path h = test_home();
  const fs::path outside = scratch_dir("outside");
  write_text(outside / "keep/deep/file", "precious");
  write_text(h / "x/gone.txt", "g");
  write_text(h / "x/folder/ro/inner", "i");
  ::chmod((h / "x/folder/ro").c_str(), 0500);
  ASSERT_TRUE(trash_path(h / "x/gone.txt"));
  ASSERT_TRUE(trash_path(h / "x/folder"));
  fs::create_directory_symlink(outside / "keep", home_trash() / "files/link-out");
  // Links reaching outside, both at the top of files/ and nested in an item. Emptying removes the
  // links, and the check at 249 shows their targets survive.
  fs::create_directory_symlink(outside / "keep", home_trash() / "files/folder/inner-link");
  // A directorysizes file is expected to go along with files/ and info/.
  write_text(home_trash() / "directorysizes", "4096 1 folder\n");
  const TrashFolder home{home_trash(), home_trash() / "files", ""};
  auto s = empty_trash_folder(home);
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE(fs::is_empty(home_trash() / "files"));
  EXPECT_TRUE(fs::is_empty(home_trash() / "info"));
  EXPECT_FALSE(fs::exists(home_trash() / "directorysizes"));
  EXPECT_EQ(read_text(outside / "keep/deep/file"), "precious");
  // A Trash that does not exist is empty already.
  fs::remove_all(home_trash());
  // Emptying a Trash that does not exist counts as success.
  EXPECT_TRUE(empty_trash_folder(home));
}

// A memory file system mounted by the test: its items go to its own Trash, renamed, not copied.
class SecondFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    mount_ = scratch_dir("volume");
    // The volume is mounted in a namespace of this thread's own: test processes running beside
    // this one empty every volume's Trash they can see, and must not see this one.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      GTEST_SKIP() << "a mount namespace of our own is not allowed here (" << std::strerror(errno)
                   << "); the second-file-system case is not run";
    // mode=0777 lets the test user write at the volume's top, where the Trash folders must be
    // created.
    if (::mount("vornix-test", mount_.c_str(), "tmpfs", 0, "size=4m,mode=0777") != 0)
      GTEST_SKIP() << "mounting a tmpfs is not allowed here (" << std::strerror(errno)
                   << "); the second-file-system case is not run";
    // Set only after the mount succeeds, so a skipped case never unmounts.
    mounted_ = true;
  }
  void TearDown() override {
    // MNT_DETACH unmounts even if something still holds the volume open.
    if (mounted_) ::umount2(mount_.c_str(), MNT_DETACH);
  }
  fs::path mount_;
  bool mounted_ = false;
};

TEST_F(SecondFileSystem, ItemsGoToTheVolumesOwnTrash) {
  const std::string uid = std::to_string(::geteuid());
  write_text(mount_ / "docs/item.bin", "payload");
  const ino_t ino = inode_of(mount_ / "docs/item.bin");
  auto e = trash_path(mount_ / "docs/item.bin");
  ASSERT_TRUE(e) << e.error();
  // On a volume without a usable shared .Trash, the user's Trash is .Trash-<uid> at its top.
  EXPECT_EQ(e->in_trash, mount_ / (".Trash-" + uid) / "files/item.bin");
  EXPECT_EQ(inode_of(e->in_trash), ino) << "renamed, never copied";
  // On a volume the recorded path is relative to its top folder.
  EXPECT_NE(read_text(e->info).find("\nPath=docs/item.bin\n"), std::string::npos);
  struct stat st;
  ASSERT_EQ(::lstat((mount_ / (".Trash-" + uid)).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_FALSE(fs::exists(home_trash() / "files/item.bin"));

  // A sticky shared .Trash takes precedence: .Trash/$uid.
  fs::create_directory(mount_ / ".Trash");
  ::chmod((mount_ / ".Trash").c_str(), 01777);
  write_text(mount_ / "docs/second.bin", "2");
  auto second = trash_path(mount_ / "docs/second.bin");
  ASSERT_TRUE(second) << second.error();
  EXPECT_EQ(second->in_trash, mount_ / ".Trash" / uid / "files/second.bin");

  // Both are the user's Trash folders, measured and emptied with the home one.
  auto folders = user_trash_folders();
  ASSERT_TRUE(folders);
  std::vector<fs::path> dirs;
  for (const auto& f : *folders) dirs.push_back(f.dir);
  EXPECT_NE(std::find(dirs.begin(), dirs.end(), mount_ / (".Trash-" + uid)), dirs.end());
  EXPECT_NE(std::find(dirs.begin(), dirs.end(), mount_ / ".Trash" / uid), dirs.end());

  // The volume's top folder is passed because the recorded Path is relative; the item comes back
  // with its inode.
  ASSERT_TRUE(put_back(*e, mount_));
  EXPECT_EQ(inode_of(mount_ / "docs/item.bin"), ino);
}

TEST_F(SecondFileSystem, AStickyTrashThatIsALinkIsNotUsed) {
  const std::string uid = std::to_string(::geteuid());
  const fs::path elsewhere = mount_ / "elsewhere";
  fs::create_directory(elsewhere);
  ::chmod(elsewhere.c_str(), 01777);
  // Here the sticky .Trash is only a link, so it is ignored. The check at 322 shows nothing goes
  // through it, and the item falls back to .Trash-<uid>.
  fs::create_directory_symlink(elsewhere, mount_ / ".Trash");
  write_text(mount_ / "f", "f");
  auto e = trash_path(mount_ / "f");
  ASSERT_TRUE(e) << e.error();
  EXPECT_EQ(e->in_trash, mount_ / (".Trash-" + uid) / "files/f");
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

}  // namespace
}  // namespace vornix
