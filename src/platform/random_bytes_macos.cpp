/*
 * Fills the buffer with a single arc4random_buf call, which reports no error.
 */
#include "platform/random_bytes.hpp"

#include <stdlib.h>

namespace vornix {

void fill_random(unsigned char* out, std::size_t size) { ::arc4random_buf(out, size); }

}  // namespace vornix
