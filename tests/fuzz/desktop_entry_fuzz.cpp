// Autostart entries (*.desktop key files) and the edits that switch them off and on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/startup/autostart_edit.hpp"
#include "platform/desktop_entry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto entry = vornix::parse_desktop_entry(text);
  if (entry)
    for (const auto& [k, v] : entry->keys)
      if (k.empty() || k.find('[') != std::string::npos) std::abort();
  // Within the parser's limits, off reads back off and on after it reads back on.
  if (size > 16 * 1024 || text.find('\0') != std::string_view::npos) return 0;
  const auto off = vornix::switched_off_text(text);
  if (off.has_value() != entry.has_value()) std::abort();
  if (!off) return 0;
  const auto off_entry = vornix::parse_desktop_entry(*off);
  if (!off_entry || vornix::autostart_enabled(*off_entry)) std::abort();
  const auto on = vornix::switched_on_text(*off);
  if (!on) std::abort();
  const auto on_entry = vornix::parse_desktop_entry(*on);
  if (!on_entry || !vornix::autostart_enabled(*on_entry)) std::abort();
  return 0;
}
