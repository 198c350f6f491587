#pragma once
// Bytes from the system's random source, for secrets.
#include <cstddef>

namespace vornix {

// Fills `out` with `size` random bytes; waits until the source is ready.
void fill_random(unsigned char* out, std::size_t size);

}  // namespace vornix
