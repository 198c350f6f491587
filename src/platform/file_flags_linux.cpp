/*
 * Linux has no BSD flags: a path that stats gives 0, otherwise nothing.
 */
#include "platform/file_flags.hpp"

#include <sys/stat.h>

namespace vornix {

std::optional<std::uint32_t> file_flags(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return 0u;
}

}  // namespace vornix
