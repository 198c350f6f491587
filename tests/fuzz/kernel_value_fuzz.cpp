// The kernel's one-value files (/sys/class/power_supply/*, /sys/class/hwmon/*, topology ids) and
// /proc/uptime.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/battery.hpp"
#include "platform/kernel_text.hpp"
#include "platform/system_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A number read back from its own decimal text is the same number.
  if (const auto u = vornix::parse_u64(text); u && vornix::parse_u64(std::to_string(*u)) != u) std::abort();
  if (const auto i = vornix::parse_i64(text); i && vornix::parse_i64(std::to_string(*i)) != i) std::abort();
  (void)vornix::battery_state_name(vornix::battery_state_from_status(text));
  (void)vornix::parse_uptime(text);
  return 0;
}
