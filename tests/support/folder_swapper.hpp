#pragma once
// A folder swapped for a link and back while an operation runs, as another program racing it
// could: the operation must judge and act on the folder it opened, never on the name again.
#include <atomic>
#include <filesystem>
#include <thread>

namespace vornix::testing {

// Where the real folder waits while its name is a link.
std::filesystem::path swapped_aside(const std::filesystem::path& dir);

// From construction until destruction, a thread renames `dir` aside, puts a link to `target` in
// its place, then takes the link away and renames the folder back, as fast as it can. It stops
// once the folder is gone (moved away by the operation), and leaves it as it found it otherwise.
class FolderSwapper {
 public:
  FolderSwapper(std::filesystem::path dir, std::filesystem::path target);
  ~FolderSwapper();
  FolderSwapper(const FolderSwapper&) = delete;
  FolderSwapper& operator=(const FolderSwapper&) = delete;

 private:
  std::filesystem::path dir_, target_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vornix::testing
