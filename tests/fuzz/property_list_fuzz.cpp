// A property list, binary or XML: Info.plist files, launch agents, simulator records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/path_text.hpp"
#include "base/property_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto list = vornix::parse_property_list(bytes);
  if (!list) return 0;
  // Every text handed on is valid UTF-8.
  for (const auto& [key, value] : list->strings)
    if (vornix::utf8_lossy(key) != key || vornix::utf8_lossy(value) != value) std::abort();
  return 0;
}
