/*
 * Tests the Trash commands both through the run_vornix command line and by direct calls.
 * trash_paths moves whitelisted paths into the home Trash, and it refuses the whole batch when any
 * one path falls outside the whitelist. trash_size adds up the allocated blocks of every file in
 * each Trash folder. empty_trash clears the home Trash's files, info and directorysizes without
 * following links, and restore_last_trashed brings back the most recent batch. All tests share the
 * test home set up by the support helpers, and some unset HOME to reach the error paths.
 */
#include "commands/scan/trash_commands.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "lib/json.hpp"
#include "support/home_trash.hpp"
#include "support/test_env.hpp"
#include "support/without_dac_override.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// Returns the bytes a path occupies on disk, computed as st_blocks times 512, without following a
// link. It returns 0 when lstat fails. trash_size is expected to match this measure, not the file
// length.
std::uint64_t blocks_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_blocks) * 512 : 0;
}

TEST(TrashPathsCommand, RunsTheCleanupBatch) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/com.example/blob", "x");
  write_text(h / "Documents/keep", "k");

  // A single whitelisted cache folder goes in. The JSON reply echoes the moved path, and the
  // folder lands under its own name in the Trash files directory with its contents.
  auto ok = run_vornix({"call", "--platform", "macos", "trash_paths", Json{{"paths", {(h / "Library/Caches/com.example").string()}}}.dump()});
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(Json::parse(ok.out), Json::array({(h / "Library/Caches/com.example").string()}));
  EXPECT_TRUE(fs::exists(home_trash_files() / "com.example/blob"));

  write_text(h / "Library/Caches/again", "a");
  // This batch mixes one admitted path with one outside the whitelist. The call fails with exit 1
  // and a message naming the rejected path, and the admitted path stays where it was, so the check
  // covers the whole batch before anything moves.
  auto refused = run_vornix({"call", "--platform", "macos", "trash_paths",
                             Json{{"paths", {(h / "Library/Caches/again").string(), (h / "Documents/keep").string()}}}.dump()});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(Json::parse(refused.out), Json("Refused: path is not within any whitelisted location: " + (h / "Documents/keep").string()));
  EXPECT_TRUE(fs::exists(h / "Library/Caches/again"));

  // paths must be a JSON array, so a string there fails with exit 1.
  auto bad = run_vornix({"call", "--platform", "macos", "trash_paths", R"({"paths":"not a list"})"});
  EXPECT_EQ(bad.exit_code, 1);
}

TEST(TrashPathsCommand, AnEmptyListSucceedsWithoutHome) {
  ::unsetenv("HOME");
  // With HOME unset, an empty list still succeeds and returns an empty array, so HOME is needed
  // only when there is a path to handle. A single path, even one outside the home, then fails on
  // the missing HOME.
  auto r = run_vornix({"call", "--platform", "macos", "trash_paths", R"({"paths":[]})"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(Json::parse(r.out), Json::array());
  auto needs_home = run_vornix({"call", "--platform", "macos", "trash_paths", R"({"paths":["/tmp/x"]})"});
  EXPECT_EQ(needs_home.exit_code, 1);
  EXPECT_EQ(Json::parse(needs_home.out), Json("Could not resolve $HOME: environment variable not found"));
}

TEST(TrashSize, CountsAllocatedBlocksOfEveryTrash) {
  const fs::path t = home_trash_files();
  // Nothing has been written yet, so the home Trash does not exist. The default folder list then
  // gives 0 rather than an error.
  EXPECT_EQ(*trash_size(), 0u) << "a missing Trash counts 0";

  write_text(t / "one-byte", "x");
  // The file is truncated to 1 << 30 bytes, so it has a large length but almost no allocated
  // blocks. The later bound of 1 << 20 (1048576) bytes depends on that gap.
  const int fd = ::open((t / "sparse").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 1 << 30), 0);
  ::close(fd);
  // This scratch volume has its own Trash folder. Files under files/ count, hidden ones included.
  // The info file and the file beside the Trash are 100000 bytes each, so counting either by
  // mistake would be visible.
  const fs::path vol = scratch_dir("USB");
  write_text(vol / ".Trash-501/files/big", std::string(100000, 'b'));
  write_text(vol / ".Trash-501/files/.hidden", "h");
  write_text(vol / ".Trash-501/info/big.trashinfo", std::string(100000, 'i'));
  write_text(vol / "outside-trash", std::string(100000, 'o'));
  // Each TrashFolder is given as the Trash folder, its files folder and a third field, which is
  // empty for the home Trash and USB for the volume. trash_size uses this supplier in place of its
  // default list.
  const auto folders = [&]() -> Result<std::vector<TrashFolder>> {
    return std::vector<TrashFolder>{{t.parent_path(), t, ""}, {vol / ".Trash-501", vol / ".Trash-501/files", "USB"}};
  };

  const std::uint64_t expected = blocks_of(t / "one-byte") + blocks_of(t / "sparse") +
                                 blocks_of(vol / ".Trash-501/files/big") + blocks_of(vol / ".Trash-501/files/.hidden");
  auto size = trash_size(folders);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, expected);
  EXPECT_LT(*size, 1u << 20) << "blocks, not lengths";

  // The command uses the default folders, so only the two home Trash files count and the scratch
  // volume does not.
  auto cmd = run_vornix({"call", "--platform", "macos", "get_trash_size"});
  EXPECT_EQ(cmd.exit_code, 0);
  EXPECT_EQ(Json::parse(cmd.out), Json(blocks_of(t / "one-byte") + blocks_of(t / "sparse")));

  ::unsetenv("HOME");
  // Without HOME the default folder list cannot be built, so trash_size returns the HOME error
  // instead of 0.
  auto no_home = trash_size();
  ASSERT_FALSE(no_home);
  EXPECT_EQ(no_home.error(), "Could not resolve $HOME: environment variable not found");
}

TEST(EmptyTrash, EmptiesTheDesktopsTrashItself) {
  const fs::path t = home_trash_files();
  write_text(t / "old.zip", "z");
  write_text(t / "Old Folder/a.txt", "a");
  write_text(t.parent_path() / "info/old.zip.trashinfo", "[Trash Info]\nPath=/x/old.zip\n");
  write_text(t.parent_path() / "directorysizes", "1 2 Old%20Folder\n");
  // osascript is replaced by a recording fake, so the later check can show that empty_trash made
  // no call to it.
  install_fake_tool("osascript");
  auto r = run_vornix({"call", "--platform", "macos", "empty_trash"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  // files and info are left in place but empty, while directorysizes is removed entirely.
  EXPECT_TRUE(fs::is_empty(t));
  EXPECT_TRUE(fs::is_empty(t.parent_path() / "info"));
  EXPECT_FALSE(fs::exists(t.parent_path() / "directorysizes"));
  EXPECT_TRUE(fake_tool_calls("osascript").empty()) << "no Finder here";
  // Nothing to empty is no failure.
  EXPECT_TRUE(empty_trash());
}

// One directory link sits in files and another in info, and both point into a real project in the
// home. Emptying must remove the links themselves and leave the target's contents untouched.
TEST(EmptyTrash, ALinkInsideTheTrashGoesButWhatItPointsToStays) {
  const fs::path t = home_trash_files();
  const fs::path outside = test_home() / "Documents/Project";
  write_text(outside / "src/main.c", "int main;");
  fs::create_directories(t);
  fs::create_directories(t.parent_path() / "info");
  fs::create_directory_symlink(outside, t / "Project");
  fs::create_directory_symlink(outside / "src", t.parent_path() / "info/src");
  auto r = empty_trash();
  ASSERT_TRUE(r) << r.error();
  // symlink_status checks the link itself, not its target, so false means the link entry is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(t / "Project")));
  EXPECT_EQ(read_text(outside / "src/main.c"), "int main;");
}

TEST(EmptyTrash, ReportsWhatCouldNotBeRemoved) {
  const fs::path t = home_trash_files();
  write_text(t / "locked/inner", "i");
  // Owned by someone else: this user may not change it or remove what is inside.
  ASSERT_EQ(::chown((t / "locked").c_str(), 65534, 65534), 0);
  ::chmod((t / "locked").c_str(), 0555);
  // The value starts as an error and is then replaced by the result of the call made inside the
  // lambda.
  Status r = Err{""};
  // The call runs without the ability to bypass file permissions, so even a privileged test
  // process meets the permission error on the locked folder.
  without_dac_override([&] { r = empty_trash(); });
  ASSERT_FALSE(r);
  // The message starts with a fixed prefix, then the path that could not be removed and the system
  // error text. rfind at position 0 checks only the start, so more text may follow.
  EXPECT_EQ(r.error().rfind("Could not empty the Trash: " + (t / "locked/inner").string() + ": Permission denied", 0), 0u)
      << r.error();
  ::chmod((t / "locked").c_str(), 0755);
}

TEST(RestoreLastTrashed, ACommandOfTheTable) {
  // Nothing has been trashed yet, so restoring succeeds with empty restored and notRestored lists
  // and zero bytes.
  auto none = run_vornix({"call", "--platform", "macos", "restore_last_trashed"});
  EXPECT_EQ(none.exit_code, 0);
  EXPECT_EQ(Json::parse(none.out), (Json{{"restored", Json::array()}, {"notRestored", Json::array()}, {"restoredBytes", 0}}));
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a", "a");
  // A path trashed through trash_paths becomes the last batch, so the restore puts it back at its
  // original path with its content.
  ASSERT_EQ(run_vornix({"call", "--platform", "macos", "trash_paths", Json{{"paths", {(h / "Library/Caches/a").string()}}}.dump()}).exit_code, 0);
  EXPECT_FALSE(fs::exists(h / "Library/Caches/a"));
  auto back = run_vornix({"call", "--platform", "macos", "restore_last_trashed"});
  EXPECT_EQ(back.exit_code, 0);
  const Json j = Json::parse(back.out);
  EXPECT_EQ(j["restored"], Json::array({(h / "Library/Caches/a").string()}));
  EXPECT_EQ(read_text(h / "Library/Caches/a"), "a");
}

}  // namespace
}  // namespace vornix
