#pragma once
#include "commands/breakdown/cache.hpp"

namespace vornix {

// The volume mounted at "/": capacity and available bytes, read now; zeros when no mounted volume
// has that mount point.
struct VolumeSpace {
  std::uint64_t total = 0;
  std::uint64_t available = 0;
};
VolumeSpace root_volume_space();

// The DiskBreakdown record from cached folder sizes and the live capacity of "/".
Json assemble(const BreakdownCache& cache);
// The same, against given capacity figures.
Json assemble_with(const BreakdownCache& cache, VolumeSpace space);

}  // namespace vornix
