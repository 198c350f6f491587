#pragma once
// Mount cases. The calling thread moves to a mount namespace of its own: its mounts are seen by
// it and by the processes it starts, never by test processes running beside (which empty every
// Trash they can see). Each helper returns the reason when this system refuses, for GTEST_SKIP.
#include <filesystem>
#include <optional>
#include <string>

namespace vornix::testing {

std::optional<std::string> enter_private_mount_namespace();

// A mount made by a test, detached when it goes (before the test's folders are removed, which
// must not reach through it).
class TestMount {
 public:
  TestMount() = default;
  ~TestMount();
  TestMount(const TestMount&) = delete;
  TestMount& operator=(const TestMount&) = delete;

  // The folder `from` bound onto the folder `onto`.
  std::optional<std::string> bind(const std::filesystem::path& from, const std::filesystem::path& onto);
  // A memory file system on `onto`.
  std::optional<std::string> tmpfs(const std::filesystem::path& onto);
  // A FUSE file system on `onto` whose server never answers, as a share that stopped
  // responding: whatever looks into it waits until the mount goes.
  std::optional<std::string> dead_fuse(const std::filesystem::path& onto);

 private:
  std::filesystem::path at_;
  int fuse_fd_ = -1;
};

}  // namespace vornix::testing
