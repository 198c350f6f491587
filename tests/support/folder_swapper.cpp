/*
 * A background thread keeps replacing a folder with a link and restoring it until the destructor
 * sets stop_ and joins.
 */
#include "support/folder_swapper.hpp"

#include <unistd.h>

#include <cstdio>

namespace vornix::testing {

std::filesystem::path swapped_aside(const std::filesystem::path& dir) { return dir.native() + ".aside"; }

FolderSwapper::FolderSwapper(std::filesystem::path dir, std::filesystem::path target)
    : dir_(std::move(dir)), target_(std::move(target)) {
  thread_ = std::thread([this] {
    const std::filesystem::path aside = swapped_aside(dir_);
    while (!stop_.load()) {
      // A failed rename means nothing is at dir_ any more, so the thread ends without touching
      // that name.
      if (::rename(dir_.c_str(), aside.c_str()) != 0) return;
      (void)::symlink(target_.c_str(), dir_.c_str());
      std::this_thread::yield();
      ::unlink(dir_.c_str());
      ::rename(aside.c_str(), dir_.c_str());
    }
  });
}

FolderSwapper::~FolderSwapper() {
  stop_.store(true);
  thread_.join();
}

}  // namespace vornix::testing
