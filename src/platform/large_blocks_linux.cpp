#include "platform/large_blocks.hpp"

#include <malloc.h>

namespace vornix {

// Setting the threshold also stops the C library from moving it (and the trim threshold) on.
void return_large_blocks_when_freed() { ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes)); }

}  // namespace vornix
