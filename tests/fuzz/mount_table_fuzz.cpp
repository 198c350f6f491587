// The mount table (/proc/self/mounts), read for the disks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "platform/system_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::set<std::string> seen;
  for (const vornix::DiskInfo& d : vornix::parse_mount_table(text)) {
    // Absolute and listed once: the place is joined under the reader's root and measured.
    if (!d.mount_point.is_absolute() || !seen.insert(d.mount_point.native()).second) std::abort();
  }
  return 0;
}
