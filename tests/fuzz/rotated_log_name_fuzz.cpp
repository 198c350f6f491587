// Names of rotated and set-aside logs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/smart_scan/scan_places.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  // A live log or a hidden name is never an old one.
  if (vornix::is_rotated_log_name(name)) {
    if (name.front() == '.') std::abort();
    if (name.size() >= 4 && name.substr(name.size() - 4) == ".log") std::abort();
  }
  return 0;
}
