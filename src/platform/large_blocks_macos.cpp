#include "platform/large_blocks.hpp"

namespace vornix {

// The system's allocator already gives large blocks back when they are freed.
void return_large_blocks_when_freed() {}

}  // namespace vornix
