// The output of `flatpak list --app --columns=application,version,installation,size`.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/uninstaller/flatpak_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every row must have a non-empty id with no space or newline in it, however the fuzzed columns
  // are laid out.
  for (const auto& row : vornix::parse_flatpak_list(text))
    if (row.id.empty() || row.id.find(' ') != std::string::npos || row.id.find('\n') != std::string::npos) std::abort();
  (void)vornix::parse_flatpak_size(text);
  return 0;
}
