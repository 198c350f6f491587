// systemd unit files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/unit_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vornix::UnitFile unit = vornix::parse_unit_file(text);
  // Every setting lies in a section and has a key; nothing grows past what was read.
  for (const auto& s : unit.settings) {
    if (s.section.empty() || s.key.empty()) std::abort();
    if (s.value.size() > vornix::kUnitFileCap * 2) std::abort();
  }
  return 0;
}
