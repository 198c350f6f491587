/*
 * Reads the soft RLIMIT_NOFILE limit, which is the one opens are checked against, giving nothing
 * when getrlimit fails or the limit is unlimited.
 */
#include "platform/open_file_limit.hpp"

#include <sys/resource.h>

namespace vornix {

std::optional<std::uint64_t> open_file_limit() {
  rlimit rl{};
  if (::getrlimit(RLIMIT_NOFILE, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<std::uint64_t>(rl.rlim_cur);
}

}  // namespace vornix
