/*
 * Checks read_bounded and read_bounded_at against each kind of object that can stand at a path:
 * plain and empty files, links, a device, a pipe, a folder, a socket, an oversized file and the
 * kernel's /proc texts. Every read runs through read_with_deadline on its own thread, so a read
 * that blocks on the pipe fails its case instead of hanging the suite. A refusal is matched by a
 * phrase expected in its error text.
 */
#include "platform/bounded_read.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::scratch_dir;
using testing::write_text;

// Reads on a thread; a read still waiting after the deadline fails the case, and a writer that
// opens and closes the pipe lets it end, so a regression fails rather than hangs the suite.
Result<std::string> read_with_deadline(const fs::path& p, ReadLimits limits) {
  // p and limits are captured by reference, so the reader thread must be joined before this
  // function returns.
  std::packaged_task<Result<std::string>()> task([&] { return read_bounded(p, limits); });
  auto done = task.get_future();
  std::thread reader(std::move(task));
  if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << p << ": the read waited";
    // Up to 50 rounds of 100 ms: each opens the pipe for writing without blocking and closes it at
    // once, which hands a blocked reader an end of file; when no reader is waiting the open just
    // fails and the round moves on.
    for (int i = 0; i < 50 && done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready; ++i) {
      const int w = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (w >= 0) ::close(w);
    }
  }
  // Joined even after a failure, so the thread never outlives the p and limits it refers to.
  reader.join();
  return done.get();
}

TEST(ReadBounded, ReadsOnlySmallRegularFiles) {
  const fs::path dir = scratch_dir("bounded");
  write_text(dir / "plain", "hello");
  write_text(dir / "empty", "");
  write_text(dir / "big", std::string(100, 'x'));
  ::symlink((dir / "plain").c_str(), (dir / "link").c_str());
  ::symlink("/dev/zero", (dir / "zero").c_str());
  ::mkfifo((dir / "pipe").c_str(), 0600);
  ::symlink((dir / "pipe").c_str(), (dir / "pipe-link").c_str());
  fs::create_directories(dir / "folder");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sock_path = (dir / "sock").string();
  // sun_path must hold the path plus the terminating zero, which the zero-initialised addr already
  // supplies.
  ASSERT_LT(sock_path.size(), sizeof addr.sun_path);
  sock_path.copy(addr.sun_path, sock_path.size());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);

  // Default limits refuse a final link. follow lifts that refusal at the full cap, small caps
  // reads at 10 bytes, and kernel_small follows links and does not rely on the size the status
  // reports.
  const ReadLimits follow{kReadCap, LastLink::follow, SizeKind::exact};
  const ReadLimits small{10, LastLink::refuse, SizeKind::exact};
  const ReadLimits kernel_small{10, LastLink::follow, SizeKind::kernel};
  struct Case {
    fs::path path;
    ReadLimits limits;
    std::optional<std::string> content;  // nothing: refused; "~" starts a prefix of a kernel text
    std::string reason;                  // in the refusal
  };
  // The zero link with default limits is refused as a link before its target is looked at;
  // followed, it is refused as a device, just as /dev/zero named directly is.
  const std::vector<Case> cases = {
      {dir / "plain", {}, "hello", ""},
      {dir / "empty", {}, "", ""},
      {dir / "missing", {}, std::nullopt, "No such file"},
      {dir / "link", {}, std::nullopt, "a link"},
      {dir / "link", follow, "hello", ""},
      {dir / "zero", {}, std::nullopt, "a link"},
      {dir / "zero", follow, std::nullopt, "a device"},
      {"/dev/zero", follow, std::nullopt, "a device"},
      {dir / "pipe", {}, std::nullopt, "a pipe"},
      {dir / "pipe-link", follow, std::nullopt, "a pipe"},
      {dir / "folder", {}, std::nullopt, "a folder"},
      {dir / "sock", {}, std::nullopt, "a socket"},
      {dir / "big", small, std::nullopt, "larger than 10 bytes"},
      {dir / "plain", small, "hello", ""},
      // Kernel texts say they are empty: read as sized files they show more than they said.
      {"/proc/self/stat", {}, std::nullopt, "changed while read"},
      {"/proc/self/stat", kKernelText, "~" + std::to_string(::getpid()) + " (", ""},
      {"/proc/self/maps", kernel_small, std::nullopt, "larger than 10 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const Result<std::string> got = read_with_deadline(c.path, c.limits);
    if (c.content) {
      ASSERT_TRUE(got) << got.error();
      // A leading ~ only marks a prefix check: /proc/self/stat begins with the pid and " (", while
      // the rest varies from run to run.
      if (c.content->starts_with('~'))
        EXPECT_TRUE(got->starts_with(c.content->substr(1))) << *got;
      else
        EXPECT_EQ(*got, *c.content);
    } else {
      ASSERT_FALSE(got);
      // The reason only has to appear somewhere in the error text, not match it whole.
      EXPECT_NE(got.error().find(c.reason), std::string::npos) << got.error();
    }
  }
  ::close(sock);
}

// Names are looked up from the open folder at: the relative link is refused by default and
// followed only when asked, resolving to file in the same folder, and a missing name fails.
TEST(ReadBounded, ReadsRelativeToAnOpenFolder) {
  const fs::path dir = scratch_dir("bounded-at");
  write_text(dir / "inner" / "file", "content");
  ::symlink("file", (dir / "inner" / "link").c_str());
  const int at = ::open((dir / "inner").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(at, 0);
  EXPECT_EQ(read_bounded_at(at, "file").value(), "content");
  EXPECT_FALSE(read_bounded_at(at, "link"));
  EXPECT_EQ(read_bounded_at(at, "link", {kReadCap, LastLink::follow, SizeKind::exact}).value(), "content");
  EXPECT_FALSE(read_bounded_at(at, "none"));
  ::close(at);
}

}  // namespace
}  // namespace vornix
