/*
 * Tests the single-instance guard: claim_instance binds a Unix socket at instance_socket_path, and
 * the first claimant becomes primary and listens. A later claim connects, sends a reopen request
 * and waits until the primary's accept_reopen_request answers, then reports not primary.
 * release_instance removes the socket file so the next claim becomes primary again. The tests also
 * cover stale socket files, foreign messages and paths too long for a socket address.
 */
#include "platform/single_instance.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::test_home;

// Waits at most 5000 ms; true only when poll reports the one descriptor ready, false on timeout or
// error.
bool wait_readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 5000) == 1;
}

TEST(SingleInstance, SecondClaimHandsOverAReopenRequest) {
  auto path = instance_socket_path();
  ASSERT_TRUE(path);
  // The socket sits under the test HOME, so each test gets its own path.
  EXPECT_EQ(*path, test_home() / ".local/share/app.vornix/instance.sock");

  auto first = claim_instance(*path);
  ASSERT_TRUE(first) << first.error();
  ASSERT_TRUE(first->primary);
  struct stat st {};
  ASSERT_EQ(::stat(path->c_str(), &st), 0);
  // Masking with 0077 keeps the group and other permission bits, which must all be clear.
  EXPECT_EQ(st.st_mode & 0077, 0u);  // other users cannot connect

  // The second launch blocks until the first answers, so it runs beside the "loop".
  auto second = std::async(std::launch::async, [&] { return claim_instance(*path); });
  // The listening socket becomes readable once the second claim has connected.
  ASSERT_TRUE(wait_readable(first->listen_fd));
  EXPECT_TRUE(accept_reopen_request(first->listen_fd));
  auto got = second.get();
  ASSERT_TRUE(got) << got.error();
  EXPECT_FALSE(got->primary);

  // After release the file is gone, so a new claim binds afresh and is primary.
  release_instance(*first, *path);
  EXPECT_FALSE(std::filesystem::exists(*path));
  auto again = claim_instance(*path);
  ASSERT_TRUE(again) << again.error();
  EXPECT_TRUE(again->primary);
  release_instance(*again, *path);
}

TEST(SingleInstance, StaleSocketFromAnEndedRunIsTakenOver) {
  auto path = instance_socket_path();
  ASSERT_TRUE(path);
  std::filesystem::create_directories(path->parent_path());
  // A socket file that nobody listens on, as a crashed run leaves it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, path->c_str());
  // bind creates the socket file, but nothing ever listens on it, so a connect to this path fails;
  // the claim must treat such a file as stale and take the path over.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(*path));

  auto claim = claim_instance(*path);
  ASSERT_TRUE(claim) << claim.error();
  EXPECT_TRUE(claim->primary);
  release_instance(*claim, *path);
}

TEST(SingleInstance, OtherTalkOnTheSocketIsNoReopenRequest) {
  auto path = instance_socket_path();
  ASSERT_TRUE(path);
  auto first = claim_instance(*path);
  ASSERT_TRUE(first && first->primary);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, path->c_str());
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Seven bytes that are not a reopen request: accepting the connection must report false.
  ASSERT_EQ(::write(fd, "hello!\n", 7), 7);
  ASSERT_TRUE(wait_readable(first->listen_fd));
  EXPECT_FALSE(accept_reopen_request(first->listen_fd));
  ::close(fd);
  // Returning here also shows that accepting with nothing pending does not block.
  EXPECT_FALSE(accept_reopen_request(first->listen_fd));  // nothing waiting: no request
  release_instance(*first, *path);
}

TEST(SingleInstance, TooLongPathIsAnError) {
  // /tmp plus 200 characters is already longer than sun_path (108 bytes on Linux), so the claim
  // must fail with an error instead of truncating the path.
  auto r = claim_instance(std::filesystem::path("/tmp") / std::string(200, 'x') / "instance.sock");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("too long"), std::string::npos);
}

}  // namespace
}  // namespace vornix
