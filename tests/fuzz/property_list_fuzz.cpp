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
  // The keys the program asks for; every text handed on is valid UTF-8.
  for (const char* key : {"Label", "Program", "CFBundleIdentifier", "name", "Device Name"})
    if (const auto value = list->str(key); value && vornix::utf8_lossy(*value) != *value) std::abort();
  if (const auto first = list->first_of("ProgramArguments"); first && vornix::utf8_lossy(*first) != *first) std::abort();
  (void)list->array_size("ProgramArguments");
  return 0;
}
