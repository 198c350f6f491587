#pragma once
// An exclusive advisory lock (flock) on a lock file, held for the object's lifetime. Each object
// opens the file itself, so two holders in one process exclude each other as two processes do.
#include <filesystem>

namespace vornix {

class FileLock {
 public:
  // Blocks until the lock is held. A lock file that cannot be opened or locked gives an object
  // that holds nothing (held() false).
  static FileLock exclusive(const std::filesystem::path& lock_file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return fd_ >= 0; }

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace vornix
