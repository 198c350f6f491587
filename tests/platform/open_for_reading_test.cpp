#include "platform/open_for_reading.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/open_folder.hpp"
#include "platform/unique_fd.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::scratch_dir;
using testing::write_text;

// What stands at a listed name is read only if it is no link; a pipe opens at once (and is then
// told apart by its status), so a pipe put in a file's place never holds a reader up.
TEST(OpenForReading, RefusesALinkAndNeverWaitsOnAPipe) {
  const fs::path dir = scratch_dir("open-for-reading");
  write_text(dir / "file", "hello");
  fs::create_symlink(dir / "file", dir / "link");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const UniqueFd folder(open_folder(dir.c_str(), Follow::no));
  ASSERT_TRUE(folder.ok());

  const UniqueFd file(open_for_reading_at(folder.get(), "file"));
  ASSERT_TRUE(file.ok());
  char buf[16];
  EXPECT_EQ(read_some(file.get(), buf, sizeof buf), 5);
  EXPECT_EQ(std::string(buf, 5), "hello");
  EXPECT_EQ(read_some(file.get(), buf, sizeof buf), 0);

  const int link = open_for_reading_at(folder.get(), "link");
  const int link_error = errno;
  EXPECT_EQ(link, -1);
  EXPECT_EQ(link_error, ELOOP);

  const UniqueFd pipe(open_for_reading_at(folder.get(), "pipe"));  // would block without a writer
  ASSERT_TRUE(pipe.ok());
  struct stat st {};
  ASSERT_EQ(descriptor_status(pipe.get(), st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace vornix
