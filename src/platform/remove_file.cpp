/*
 * Removes one name with unlink and returns its errno, or EIO when errno was left zero.
 */
#include "platform/remove_file.hpp"

#include <unistd.h>

#include <cerrno>

namespace vornix {

int remove_file(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace vornix
