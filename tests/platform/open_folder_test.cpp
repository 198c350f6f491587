#include "platform/open_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/unique_fd.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::scratch_dir;
using testing::write_text;

ino_t inode_of_open(int fd) {
  struct stat st {};
  return descriptor_status(fd, st) == 0 ? st.st_ino : 0;
}

ino_t inode_at(const fs::path& p) {
  struct stat st {};
  return file_status(p, Follow::yes, st) == 0 ? st.st_ino : 0;
}

// A link to a folder is opened only when the caller asks for it; a file is no folder.
TEST(OpenFolder, RefusesALinkUnlessFollowedAndAFileAlways) {
  const fs::path dir = scratch_dir("open-folder");
  fs::create_directories(dir / "real/inner");
  write_text(dir / "file", "x");
  fs::create_symlink(dir / "real", dir / "link");

  const UniqueFd real(open_folder((dir / "real").c_str(), Follow::no));
  ASSERT_TRUE(real.ok());
  EXPECT_FALSE(UniqueFd(open_folder((dir / "link").c_str(), Follow::no)).ok());
  const UniqueFd followed(open_folder((dir / "link").c_str(), Follow::yes));
  EXPECT_EQ(inode_of_open(followed.get()), inode_at(dir / "real"));
  EXPECT_FALSE(UniqueFd(open_folder((dir / "file").c_str(), Follow::yes)).ok());

  const UniqueFd top(open_folder(dir.c_str(), Follow::no));
  EXPECT_FALSE(UniqueFd(open_folder_at(top.get(), "link", Follow::no)).ok());
  EXPECT_EQ(inode_of_open(UniqueFd(open_folder_at(top.get(), "link", Follow::yes)).get()), inode_at(dir / "real"));
  // "." and ".." from an open folder: that folder again, and the one above it.
  EXPECT_EQ(inode_of_open(UniqueFd(open_folder_at(real.get(), ".", Follow::no)).get()), inode_at(dir / "real"));
  EXPECT_EQ(inode_of_open(UniqueFd(open_folder_at(real.get(), "..", Follow::no)).get()), inode_at(dir));
  // A relative name from the working folder's descriptor is looked up from there.
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  EXPECT_EQ(inode_of_open(UniqueFd(open_folder_at(working_folder_fd(), "real/inner", Follow::no)).get()),
            inode_at(dir / "real/inner"));
  fs::current_path(before);
}

}  // namespace
}  // namespace vornix
