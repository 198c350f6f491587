// `vornix --serve` ends on SIGTERM even while a command is stuck in a walk that never returns
// (here a share that stopped answering, inside a folder the smart scan measures).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>

#include "support/private_mounts.hpp"
#include "support/served_process.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TEST(Serve, StopsOnSigtermWhileACommandIsStuck) {
  if (auto refused = enter_private_mount_namespace()) GTEST_SKIP() << *refused << "; the stuck-command case is not run";
  const fs::path share = test_home() / "Library/Caches/share";
  fs::create_directories(share);
  TestMount dead;
  if (auto refused = dead.dead_fuse(share)) GTEST_SKIP() << *refused << "; the stuck-command case is not run";

  // Started from this thread, the server sees its mounts.
  const ServedProcess served = start_served();
  ASSERT_NE(served.port, 0) << served.line;

  // The scan gets stuck measuring the share; its answer is not waited for.
  (void)post_command(served, "run_smart_scan", std::chrono::seconds(1));

  const std::optional<int> status = terminate_served(served, std::chrono::seconds(10));
  ASSERT_TRUE(status.has_value()) << "still running 10 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace vornix
