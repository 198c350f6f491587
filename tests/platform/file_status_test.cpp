/*
 * Checks file_status, file_status_at and descriptor_status, each of which returns 0 or an errno
 * value and fills a struct stat. For every name, the by-path call and the call through an open
 * folder must agree on the error and, when the status is read, on the inode. A final link is
 * reported as the link itself unless Follow::yes is given.
 */
#include "platform/file_status.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/folder_handle.hpp"
#include "platform/unique_fd.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::scratch_dir;
using testing::write_text;

// A final link is the link itself unless followed; a dangling one is there only as a link.
TEST(FileStatus, FollowsAFinalLinkOnlyWhenAsked) {
  const fs::path dir = scratch_dir("file-status");
  write_text(dir / "file", "12345");
  fs::create_directories(dir / "folder");
  fs::create_symlink(dir / "file", dir / "to-file");
  fs::create_symlink(dir / "folder", dir / "to-folder");
  fs::create_symlink(dir / "gone", dir / "dangling");
  const UniqueFd folder(open_folder_handle(dir.c_str()));
  ASSERT_TRUE(folder.ok());

  struct Case {
    const char* name;
    Follow follow;
    int error;   // 0 when the status is read
    mode_t kind;  // S_IFMT bits of what was read
  };
  // A dangling link followed gives ENOENT because its target is gone; file/below gives ENOTDIR
  // because a regular file stands where a folder is needed.
  const Case cases[] = {
      {"file", Follow::no, 0, S_IFREG},        {"file", Follow::yes, 0, S_IFREG},
      {"to-file", Follow::no, 0, S_IFLNK},     {"to-file", Follow::yes, 0, S_IFREG},
      {"to-folder", Follow::no, 0, S_IFLNK},   {"to-folder", Follow::yes, 0, S_IFDIR},
      {"dangling", Follow::no, 0, S_IFLNK},    {"dangling", Follow::yes, ENOENT, 0},
      {"missing", Follow::no, ENOENT, 0},      {"file/below", Follow::no, ENOTDIR, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.follow == Follow::yes ? " followed" : " as it stands"));
    struct stat by_path {};
    struct stat by_name {};
    EXPECT_EQ(file_status(dir / c.name, c.follow, by_path), c.error);
    EXPECT_EQ(file_status_at(folder.get(), c.name, c.follow, by_name), c.error);
    if (c.error != 0) continue;
    EXPECT_EQ(by_path.st_mode & S_IFMT, c.kind);
    // Only the by-path kind is checked; the status read by name is tied to it through the inode.
    EXPECT_EQ(by_name.st_ino, by_path.st_ino);
  }
  struct stat st {};
  EXPECT_EQ(file_status(dir / "file", Follow::no, st), 0);
  // Read without following, a regular file's size is its five bytes.
  EXPECT_EQ(st.st_size, 5);
}

TEST(FileStatus, DescriptorStatusIsTheOpenObjectsOwn) {
  const fs::path dir = scratch_dir("descriptor-status");
  const UniqueFd folder(open_folder_handle(dir.c_str()));
  ASSERT_TRUE(folder.ok());
  struct stat opened {};
  struct stat named {};
  ASSERT_EQ(descriptor_status(folder.get(), opened), 0);
  ASSERT_EQ(file_status(dir, Follow::no, named), 0);
  EXPECT_EQ(opened.st_ino, named.st_ino);
  // An invalid descriptor is reported as EBADF through the return value.
  EXPECT_EQ(descriptor_status(-1, opened), EBADF);
}

}  // namespace
}  // namespace vornix
