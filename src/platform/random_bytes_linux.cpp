/*
 * Fills the buffer with getrandom, calling it again until every requested byte has been written.
 */
#include "platform/random_bytes.hpp"

#include <sys/random.h>
#include <sys/types.h>

namespace vornix {

void fill_random(unsigned char* out, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    // With flags 0 the call waits until the kernel's random source is ready, and it may return
    // fewer bytes than asked for.
    const ssize_t r = ::getrandom(out + got, size - got, 0);
    if (r > 0) got += static_cast<std::size_t>(r);
  }
}

}  // namespace vornix
