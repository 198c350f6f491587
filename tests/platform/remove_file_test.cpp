#include "platform/remove_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::scratch_dir;
using testing::write_text;

// A link goes, never what it points to; a folder is refused, even an empty one.
TEST(RemoveFile, TakesTheLinkNotItsTargetAndRefusesAFolder) {
  const fs::path dir = scratch_dir("remove-file");
  write_text(dir / "target", "kept");
  fs::create_symlink(dir / "target", dir / "link");
  fs::create_directories(dir / "folder");

  EXPECT_EQ(remove_file(dir / "link"), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "link")));
  EXPECT_EQ(read_text(dir / "target"), "kept");
  EXPECT_EQ(remove_file(dir / "link"), ENOENT);
  EXPECT_NE(remove_file(dir / "folder"), 0);
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

}  // namespace
}  // namespace vornix
