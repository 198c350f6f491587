#include "commands/scan/trash_commands.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "lib/json.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

std::uint64_t blocks_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_blocks) * 512 : 0;
}

TEST(TrashPathsCommand, RunsTheCleanupBatch) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/com.example/blob", "x");
  write_text(h / "Documents/keep", "k");

  auto ok = run_vornix({"call", "trash_paths", Json{{"paths", {(h / "Library/Caches/com.example").string()}}}.dump()});
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(Json::parse(ok.out), Json::array({(h / "Library/Caches/com.example").string()}));
  EXPECT_TRUE(fs::exists(h / ".Trash/com.example/blob"));

  write_text(h / "Library/Caches/again", "a");
  auto refused = run_vornix({"call", "trash_paths",
                             Json{{"paths", {(h / "Library/Caches/again").string(), (h / "Documents/keep").string()}}}.dump()});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(Json::parse(refused.out), Json("Refused: path is not within any whitelisted location: " + (h / "Documents/keep").string()));
  EXPECT_TRUE(fs::exists(h / "Library/Caches/again"));

  auto bad = run_vornix({"call", "trash_paths", R"({"paths":"not a list"})"});
  EXPECT_EQ(bad.exit_code, 1);
}

TEST(TrashPathsCommand, AnEmptyListSucceedsWithoutHome) {
  ::unsetenv("HOME");
  auto r = run_vornix({"call", "trash_paths", R"({"paths":[]})"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(Json::parse(r.out), Json::array());
  auto needs_home = run_vornix({"call", "trash_paths", R"({"paths":["/tmp/x"]})"});
  EXPECT_EQ(needs_home.exit_code, 1);
  EXPECT_EQ(Json::parse(needs_home.out), Json("Could not resolve $HOME: environment variable not found"));
}

TEST(TrashSize, CountsAllocatedBlocksOfEveryTrash) {
  const fs::path h = test_home();
  EXPECT_EQ(*trash_size(scratch_dir("no-volumes")), 0u) << "a missing Trash counts 0";

  write_text(h / ".Trash/one-byte", "x");
  const int fd = ::open((h / ".Trash/sparse").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 1 << 30), 0);
  ::close(fd);
  const fs::path vols = scratch_dir("Volumes");
  write_text(vols / "USB/.Trashes/501/big", std::string(100000, 'b'));
  write_text(vols / "USB/.Trashes/501/.hidden", "h");
  write_text(vols / "USB/outside-trash", std::string(100000, 'o'));

  const std::uint64_t expected = blocks_of(h / ".Trash/one-byte") + blocks_of(h / ".Trash/sparse") +
                                 blocks_of(vols / "USB/.Trashes/501/big") + blocks_of(vols / "USB/.Trashes/501/.hidden");
  auto size = trash_size(vols);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, expected);
  EXPECT_LT(*size, 1u << 20) << "blocks, not lengths";

  auto cmd = run_vornix({"call", "get_trash_size"});
  EXPECT_EQ(cmd.exit_code, 0);
  EXPECT_EQ(Json::parse(cmd.out), Json(blocks_of(h / ".Trash/one-byte") + blocks_of(h / ".Trash/sparse")));

  ::unsetenv("HOME");
  auto no_home = trash_size(vols);
  ASSERT_FALSE(no_home);
  EXPECT_EQ(no_home.error(), "Could not resolve $HOME: environment variable not found");
}

TEST(EmptyTrash, RunsOsascriptWithExactlyTwoArguments) {
  install_fake_tool("osascript", "ignored output\n");
  auto r = run_vornix({"call", "empty_trash"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  const auto calls = fake_tool_calls("osascript");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"-e", "tell application \"Finder\" to empty trash"}));
}

TEST(EmptyTrash, ReportsTheToolsErrorOrThatItCannotStart) {
  auto missing = empty_trash();
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "Failed to run osascript: No such file or directory (os error 2)");

  install_fake_tool("osascript", "", "\n  execution error: Not authorized to send Apple events to Finder. (-1743)\n\n", 1);
  auto denied = empty_trash();
  ASSERT_FALSE(denied);
  EXPECT_EQ(denied.error(), "Finder could not empty the Trash: execution error: Not authorized to send Apple events to Finder. (-1743)");

  install_fake_tool("osascript", "", "bad \xff byte", 2);
  auto bad = empty_trash();
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "Finder could not empty the Trash: bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace vornix
