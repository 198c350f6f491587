/*
 * Tests the smart-scan Trash commands in two ways: through the `vornix call` command line
 * (run_vornix), and by calling trash_size and empty_trash directly. Each test lays out files under
 * the test home's Trash files folder, whose parent also holds info and directorysizes. It then
 * checks exit codes, the JSON printed on output and what is left on disk. Sizes are compared in
 * allocated blocks with allocated_of, so a sparse file counts only what it occupies. The mount
 * cases first enter a private mount namespace and skip themselves when that, or the mount itself,
 * is refused.
 */
#include "commands/smart_scan/trash_commands.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "base/json.hpp"
#include "support/build_paths.hpp"
#include "support/fixture_files.hpp"
#include "support/home_trash.hpp"
#include "support/private_mounts.hpp"
#include "support/test_env.hpp"
#include "support/without_dac_override.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TEST(TrashPathsCommand, RunsTheCleanupBatch) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/com.example/blob", "x");
  write_text(h / "Documents/keep", "k");

  // A batch of one path under Library/Caches succeeds. The output echoes the trashed paths, and
  // the folder lands in the Trash under its last path component.
  auto ok = run_vornix({"call", "--platform", "macos", "trash_paths", Json{{"paths", {(h / "Library/Caches/com.example").string()}}}.dump()});
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(Json::parse(ok.out), Json::array({(h / "Library/Caches/com.example").string()}));
  EXPECT_TRUE(fs::exists(home_trash_files() / "com.example/blob"));

  write_text(h / "Library/Caches/again", "a");
  // One path outside every whitelisted location refuses the whole batch. That is why the allowed
  // Caches path is still in place afterwards.
  auto refused = run_vornix({"call", "--platform", "macos", "trash_paths",
                             Json{{"paths", {(h / "Library/Caches/again").string(), (h / "Documents/keep").string()}}}.dump()});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(Json::parse(refused.out), Json("Refused: path is not within any whitelisted location: " + (h / "Documents/keep").string()));
  EXPECT_TRUE(fs::exists(h / "Library/Caches/again"));

  // paths must be a JSON list; a string there ends with exit code 1.
  auto bad = run_vornix({"call", "--platform", "macos", "trash_paths", R"({"paths":"not a list"})"});
  EXPECT_EQ(bad.exit_code, 1);
}

TEST(TrashPathsCommand, AnEmptyListSucceedsWithoutHome) {
  ::unsetenv("HOME");
  // An empty batch needs no home folder and answers with an empty list.
  auto r = run_vornix({"call", "--platform", "macos", "trash_paths", R"({"paths":[]})"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(Json::parse(r.out), Json::array());
  // Even /tmp/x, which lies outside the whitelist, fails with the $HOME message rather than a
  // refusal, so $HOME is resolved before any path is checked.
  auto needs_home = run_vornix({"call", "--platform", "macos", "trash_paths", R"({"paths":["/tmp/x"]})"});
  EXPECT_EQ(needs_home.exit_code, 1);
  EXPECT_EQ(Json::parse(needs_home.out), Json("Could not resolve $HOME: environment variable not found"));
}

TEST(TrashSize, CountsAllocatedBlocksOfEveryTrash) {
  const fs::path t = home_trash_files();
  // With no argument, trash_size looks only at the home Trash, and a Trash folder that does not
  // exist yet counts as 0.
  EXPECT_EQ(*trash_size(), 0u) << "a missing Trash counts 0";

  write_text(t / "one-byte", "x");
  const int fd = ::open((t / "sparse").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // A 1 GiB length written with ftruncate allocates almost no blocks; the check below that the
  // total stays under 1 MiB relies on this.
  ASSERT_EQ(::ftruncate(fd, 1 << 30), 0);
  ::close(fd);
  const fs::path vol = scratch_dir("USB");
  write_text(vol / ".Trash-501/files/big", std::string(100000, 'b'));
  // In the volume's Trash only the files folder counts, dot files included. The trashinfo file and
  // the file beside the Trash are written so that their absence from the total shows they are
  // skipped.
  write_text(vol / ".Trash-501/files/.hidden", "h");
  write_text(vol / ".Trash-501/info/big.trashinfo", std::string(100000, 'i'));
  write_text(vol / "outside-trash", std::string(100000, 'o'));
  // Each entry gives a Trash folder, its files folder and a third string, which is empty for the
  // home Trash and the volume's scratch name for the other.
  const auto folders = [&]() -> Result<std::vector<TrashFolder>> {
    return std::vector<TrashFolder>{{t.parent_path(), t, ""}, {vol / ".Trash-501", vol / ".Trash-501/files", "USB"}};
  };

  const std::uint64_t expected = allocated_of(t / "one-byte") + allocated_of(t / "sparse") +
                                 allocated_of(vol / ".Trash-501/files/big") + allocated_of(vol / ".Trash-501/files/.hidden");
  auto size = trash_size(folders);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, expected);
  EXPECT_LT(*size, 1u << 20) << "blocks, not lengths";

  // The command finds only the home Trash in this environment, so the scratch volume's files are
  // not part of its answer.
  auto cmd = run_vornix({"call", "--platform", "macos", "get_trash_size"});
  EXPECT_EQ(cmd.exit_code, 0);
  EXPECT_EQ(Json::parse(cmd.out), Json(allocated_of(t / "one-byte") + allocated_of(t / "sparse")));

  ::unsetenv("HOME");
  // With $HOME unset, trash_size fails with the resolution message instead of answering 0.
  auto no_home = trash_size();
  ASSERT_FALSE(no_home);
  EXPECT_EQ(no_home.error(), "Could not resolve $HOME: environment variable not found");
}

// Emptying clears the files folder, the info folder and the directorysizes file, and answers JSON
// null. The fake osascript records no call, so even with the macos platform the Trash is emptied
// on disk directly.
TEST(EmptyTrash, EmptiesTheDesktopsTrashItself) {
  const fs::path t = home_trash_files();
  write_text(t / "old.zip", "z");
  write_text(t / "Old Folder/a.txt", "a");
  write_text(t.parent_path() / "info/old.zip.trashinfo", "[Trash Info]\nPath=/x/old.zip\n");
  write_text(t.parent_path() / "directorysizes", "1 2 Old%20Folder\n");
  install_fake_tool("osascript");
  auto r = run_vornix({"call", "--platform", "macos", "empty_trash"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  EXPECT_TRUE(fs::is_empty(t));
  EXPECT_TRUE(fs::is_empty(t.parent_path() / "info"));
  EXPECT_FALSE(fs::exists(t.parent_path() / "directorysizes"));
  EXPECT_TRUE(fake_tool_calls("osascript").empty()) << "no Finder here";
  // Nothing to empty is no failure.
  EXPECT_TRUE(empty_trash());
}

// A link in files or info is removed as a link; the Documents folder it points to keeps its
// content.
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
  // symlink_status is used because exists() would follow the link to the surviving target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(t / "Project")));
  EXPECT_EQ(read_text(outside / "src/main.c"), "int main;");
}

TEST(EmptyTrash, ReportsWhatCouldNotBeRemoved) {
  const fs::path t = home_trash_files();
  write_text(t / "locked/inner", "i");
  // Owned by someone else: this user may not change it or remove what is inside.
  ASSERT_EQ(::chown((t / "locked").c_str(), 65534, 65534), 0);
  ::chmod((t / "locked").c_str(), 0555);
  // Status is given a value up front; the lambda overwrites it with empty_trash's result.
  Status r = Err{""};
  // Running without the override of permission checks makes the denial real, even though the test
  // had the privilege to chown.
  without_dac_override([&] { r = empty_trash(); });
  ASSERT_FALSE(r);
  // The error names the entry and its parent folder, followed by the OS error text.
  EXPECT_EQ(r.error(), "Could not empty the Trash: inner (in locked): Permission denied (os error 13)");
  ::chmod((t / "locked").c_str(), 0755);
}

// The check runs for a Trash folder that is a link and for a files folder that is a link. In both
// cases the size is 0 and nothing behind the link is counted or removed.
TEST(TrashSize, ATrashOrFilesFolderThatIsALinkCountsAsEmpty) {
  const fs::path t = home_trash_files();
  const fs::path elsewhere = scratch_dir("elsewhere");
  write_text(elsewhere / "files/film.mkv", std::string(200000, 'f'));
  write_text(test_home() / "Documents/letter.odt", std::string(200000, 'l'));
  struct Case {
    const char* what;
    fs::path link, target;
  };
  for (const Case& c : {Case{"the Trash folder", t.parent_path(), elsewhere},
                        Case{"its files folder", t, test_home() / "Documents"}}) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left. remove_all on a link removes the link only.
    fs::remove_all(t.parent_path());
    fs::create_directories(c.link.parent_path());
    fs::create_directory_symlink(c.target, c.link);
    EXPECT_EQ(*trash_size(), 0u);
    // This call passes no --platform, so the default platform is exercised too.
    auto cmd = run_vornix({"call", "get_trash_size"});
    EXPECT_EQ(Json::parse(cmd.out), Json(0));
  }
  // This removes only the files-folder link left by the last case, which is why letter.odt must
  // still exist.
  fs::remove(t);
  EXPECT_TRUE(fs::exists(test_home() / "Documents/letter.odt"));
}

// A folder of someone else's bound into a trashed folder (a trashed folder that held a mount
// point): neither counted nor emptied.
TEST(TrashMounts, ABindMountInsideTheTrashIsNeitherCountedNorEmptied) {
  // A non-empty optional means the namespace could not be entered; its text is the reason.
  if (auto refused = enter_private_mount_namespace()) GTEST_SKIP() << *refused << "; the bind-mount case is not run";
  const fs::path t = home_trash_files();
  const fs::path outside = scratch_dir("outside");
  write_text(outside / "precious.txt", std::string(300000, 'p'));
  write_text(outside / "deep/more.txt", "more");
  write_text(t / "folder/own.txt", "own");
  fs::create_directories(t / "folder/m");
  TestMount mount;
  if (auto refused = mount.bind(outside, t / "folder/m")) GTEST_SKIP() << *refused << "; the bind-mount case is not run";
  ASSERT_TRUE(fs::exists(t / "folder/m/precious.txt"));

  // Only own.txt is counted; the 300000 bytes visible through the bind mount are not.
  EXPECT_EQ(*trash_size(), allocated_of(t / "folder/own.txt"));
  auto r = empty_trash();
  ASSERT_FALSE(r);
  // empty_trash reports the mount point as a failure but still removes the rest of the Trash. The
  // mounted folder's content survives untouched.
  EXPECT_EQ(r.error(), "Could not empty the Trash: m (in folder): another file system is mounted there");
  EXPECT_EQ(read_text(outside / "precious.txt"), std::string(300000, 'p'));
  EXPECT_EQ(read_text(outside / "deep/more.txt"), "more");
  EXPECT_FALSE(fs::exists(t / "folder/own.txt"));
}

// A share that stopped answering (a FUSE server that never replies) is not where Trash folders
// are looked for: the Trash commands and the scan end as usual.
TEST(TrashMounts, ADeadShareHangsNoTrashCommand) {
  // A FUSE mount that never replies is set up first. Every Trash command, and the scan, must still
  // exit 0 quickly.
  if (auto refused = enter_private_mount_namespace()) GTEST_SKIP() << *refused << "; the dead-share case is not run";
  TestMount share;
  if (auto refused = share.dead_fuse(scratch_dir("share"))) GTEST_SKIP() << *refused << "; the dead-share case is not run";
  write_text(home_trash_files() / "old.txt", "o");
  // empty_trash comes last, so old.txt is still present for the size and scan commands and is gone
  // at the end.
  for (const char* command : {"get_trash_size", "run_smart_scan", "empty_trash"}) {
    SCOPED_TRACE(command);
    const auto start = std::chrono::steady_clock::now();
    // Started from this thread, the command sees its mounts.
    const ProcessOutcome r = run_process({"timeout", "-s", "KILL", "30", vornix_bin(), "call", command});
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  }
  EXPECT_TRUE(fs::is_empty(home_trash_files()));
}

// Restoring with nothing trashed gives empty lists and 0 bytes. After a trash_paths batch, the
// restore puts the file back with its content, and its path appears in restored.
TEST(RestoreLastTrashed, ACommandOfTheTable) {
  auto none = run_vornix({"call", "--platform", "macos", "restore_last_trashed"});
  EXPECT_EQ(none.exit_code, 0);
  EXPECT_EQ(Json::parse(none.out), (Json{{"restored", Json::array()}, {"notRestored", Json::array()}, {"restoredBytes", 0}}));
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a", "a");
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
