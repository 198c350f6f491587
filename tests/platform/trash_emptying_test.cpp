// Emptying a Trash folder for good: any depth with a handful of descriptors, the user's own
// unreadable folders mended first, and a failure named by its item, never by its whole path.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/trash_folders.hpp"
#include "platform/unique_fd.hpp"
#include "support/home_trash.hpp"
#include "support/private_mounts.hpp"
#include "support/test_env.hpp"
#include "support/tree_fixtures.hpp"
#include "support/without_dac_override.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TrashFolder home_trash() {
  const fs::path files = home_trash_files();
  return {files.parent_path(), files, ""};
}

// Empties the home Trash in a child process with at most `max_files` open descriptors (0: the
// usual limit); its error text, empty on success.
std::string empty_in_child(rlim_t max_files) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    if (max_files != 0) {
      const struct rlimit limit {max_files, max_files};
      if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(3);
    }
    const Status s = empty_trash_folder(home_trash());
    const std::string text = s ? "" : s.error().substr(0, 4096);
    (void)!::write(pipe_fds[1], text.data(), text.size());
    ::_exit(s ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && text.empty())) return "the child failed";
  return text;
}

TEST(TrashEmptying, ChainsOfAnyDepthEmptyWithFewDescriptors) {
  struct Case {
    int depth;
    rlim_t max_files;
  };
  // On a memory file system where this system allows it: the depth is what is tested here, and a
  // loaded disk takes milliseconds per folder removed.
  TestMount memory;
  if (!enter_private_mount_namespace()) {
    fs::create_directories(test_home() / ".local");
    (void)memory.tmpfs(test_home() / ".local");
  }
  for (const Case c : {Case{5000, 0}, Case{1100, 1024}}) {
    SCOPED_TRACE(std::to_string(c.depth) + " levels");
    ASSERT_FALSE(make_chain(home_trash_files() / "chain", c.depth, c.depth, "bottom.txt").empty());
    write_text(home_trash_files().parent_path() / "info/chain.trashinfo", "[Trash Info]\nPath=/x/chain\n");
    EXPECT_EQ(empty_in_child(c.max_files), "");
    EXPECT_TRUE(fs::is_empty(home_trash_files()));
    EXPECT_TRUE(fs::is_empty(home_trash_files().parent_path() / "info"));
  }
}

TEST(TrashEmptying, TheUsersOwnUnreadableFoldersAreMendedFirst) {
  const fs::path t = home_trash_files();
  write_text(t / "project/secret/a.txt", "a");
  write_text(t / "project/secret/sub/b.txt", "b");
  write_text(t / "locked/c.txt", "c");
  for (const fs::path& p : {t / "project/secret", t / "project/secret/sub", t / "locked"}) ::chmod(p.c_str(), 0300);
  ::chmod((t / "project").c_str(), 0500);
  Status s = Err{""};
  without_dac_override([&] { s = empty_trash_folder(home_trash()); });
  EXPECT_TRUE(s) << s.error();
  EXPECT_TRUE(fs::is_empty(t));
}

TEST(TrashEmptying, AFailureNamesTheItemNotItsWholePath) {
  const fs::path t = home_trash_files();
  ASSERT_FALSE(make_chain(t / "chain", 300, 300, "bottom.txt").empty());
  // The bottom of the chain holds a folder of another user that this user may not change.
  UniqueFd cur(::open((t / "chain").c_str(), O_RDONLY | O_DIRECTORY));
  for (int i = 0; i < 300; ++i) cur = UniqueFd(::openat(cur.get(), "d", O_RDONLY | O_DIRECTORY));
  ASSERT_TRUE(cur.ok());
  ASSERT_EQ(::mkdirat(cur.get(), "locked", 0755), 0);
  UniqueFd inner(::openat(cur.get(), "locked/inner", O_WRONLY | O_CREAT, 0644));
  ASSERT_TRUE(inner.ok());
  ASSERT_EQ(::fchownat(cur.get(), "locked", 65534, 65534, AT_SYMLINK_NOFOLLOW), 0);
  ASSERT_EQ(::fchmodat(cur.get(), "locked", 0555, 0), 0);

  Status s = Err{""};
  without_dac_override([&] { s = empty_trash_folder(home_trash()); });
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "inner (in chain): Permission denied (os error 13)");

  // Mended by its owner, the rest goes too.
  ASSERT_EQ(::fchmodat(cur.get(), "locked", 0777, 0), 0);
  cur.reset();
  EXPECT_TRUE(empty_trash_folder(home_trash()));
  EXPECT_TRUE(fs::is_empty(t));
}

}  // namespace
}  // namespace vornix
