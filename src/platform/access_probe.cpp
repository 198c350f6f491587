/*
 * Probes access by trying to open: a file read-only, a folder as a directory stream that is closed
 * right away.
 */
#include "platform/access_probe.hpp"

#include <dirent.h>
#include <fcntl.h>

#include "platform/unique_fd.hpp"

namespace vornix {

bool can_open_file(const std::filesystem::path& p) {
  return UniqueFd(::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)).ok();
}

bool can_list_folder(const std::filesystem::path& p) {
  DIR* d = ::opendir(p.c_str());
  if (d == nullptr) return false;
  ::closedir(d);
  return true;
}

}  // namespace vornix
