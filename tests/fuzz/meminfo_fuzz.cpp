// /proc/meminfo.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vornix::MemoryFigures m = vornix::parse_meminfo(text);
  // Whatever figures the text gives, including missing or contradictory lines, the used bytes must
  // never exceed the total.
  if (m.used_bytes > m.total_bytes) std::abort();
  return 0;
}
