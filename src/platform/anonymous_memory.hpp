#pragma once
// Private, zero-filled memory taken straight from the system (not from the allocator, so that
// giving it back returns it to the system at once).
#include <cstddef>

namespace vornix {

// `size` bytes, or nullptr when the system refuses.
void* map_anonymous_memory(std::size_t size);
// Gives back what map_anonymous_memory returned, with the same size.
void unmap_anonymous_memory(void* addr, std::size_t size);

}  // namespace vornix
