#include <cstdint>
#include <limits>

#include "fs_walk/fs_walk.hpp"

namespace vornix {

std::uint64_t allocated_bytes(std::uint64_t blocks) {
  // 2^55 blocks of 512 bytes is 2^64 bytes: the first count that no longer fits.
  constexpr std::uint64_t kFirstOverflow = std::uint64_t{1} << 55;
  if (blocks >= kFirstOverflow) return std::numeric_limits<std::uint64_t>::max();
  return blocks * 512;
}

}  // namespace vornix
