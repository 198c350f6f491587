// /etc/os-release.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // info starts as a default OsInfo that parse_os_release fills in place, so any field the text
  // lacks keeps its default.
  vornix::OsInfo info;
  vornix::parse_os_release(text, info);
  // Absent rather than empty.
  if ((info.long_version && info.long_version->empty()) || (info.version && info.version->empty())) std::abort();
  return 0;
}
