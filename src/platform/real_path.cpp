/*
 * Resolves a path with realpath. realpath allocates the result, which is copied into `out` and
 * then freed. An errno left at zero becomes ENOENT.
 */
#include "platform/real_path.hpp"

#include <cerrno>
#include <cstdlib>

namespace vornix {

int real_path(const std::filesystem::path& path, std::filesystem::path& out) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return errno != 0 ? errno : ENOENT;
  out = std::filesystem::path(resolved);
  std::free(resolved);
  return 0;
}

}  // namespace vornix
