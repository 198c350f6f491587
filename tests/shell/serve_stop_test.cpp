// `vornix --serve` ends on SIGTERM even while a command is stuck in a walk that never returns
// (here a share that stopped answering, inside a folder the smart scan measures).
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/build_paths.hpp"
#include "support/private_mounts.hpp"
#include "support/served_process.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// Waits up to `limit` for the child to end; its wait status, or nothing when it is still there.
std::optional<int> wait_for(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

TEST(Serve, StopsOnSigtermWhileACommandIsStuck) {
  if (auto refused = enter_private_mount_namespace()) GTEST_SKIP() << *refused << "; the stuck-command case is not run";
  const fs::path share = test_home() / "Library/Caches/share";
  fs::create_directories(share);
  TestMount dead;
  if (auto refused = dead.dead_fuse(share)) GTEST_SKIP() << *refused << "; the stuck-command case is not run";

  // Started from this thread, the server sees its mounts.
  const ServedProcess served = start_served();
  ASSERT_NE(served.port, 0) << served.line;
  const pid_t pid = served.pid;
  const int port = served.port;
  const std::string& token = served.token;

  // The scan gets stuck measuring the share; its answer is not waited for.
  httplib::Client c("127.0.0.1", port);
  c.set_read_timeout(1, 0);
  (void)c.Post("/ipc/run_smart_scan", {{"X-Vornix-Token", token}}, "{}", "application/json");

  ::kill(pid, SIGTERM);
  const std::optional<int> status = wait_for(pid, std::chrono::seconds(10));
  if (!status) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  ASSERT_TRUE(status.has_value()) << "still running 10 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace vornix
