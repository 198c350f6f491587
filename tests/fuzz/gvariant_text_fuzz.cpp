// The values `gsettings get` prints (GVariant text).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/tweaks/gvariant_text.hpp"

namespace {

int depth_of(const vornix::GValue& v) {
  int d = 0;
  for (const auto& item : v.items) d = std::max(d, depth_of(item));
  return d + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = vornix::parse_gvariant_text(text);
  // Nesting stays within the limit, and a value always means itself.
  if (value && depth_of(*value) > 18) std::abort();
  if (!vornix::same_gvariant(text, text)) std::abort();
  return 0;
}
