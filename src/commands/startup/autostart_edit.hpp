#pragma once
// Switching an autostart entry by editing its text: off adds "Hidden=true" to the
// "[Desktop Entry]" group, on takes it out again. Every other byte of the file stays as it was,
// so switching off and back on gives the file back unchanged.
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop_entry.hpp"

namespace vornix {

// Whether the desktop would start the entry: neither Hidden=true nor
// X-GNOME-Autostart-enabled=false.
bool autostart_enabled(const DesktopEntry& entry);

// The text switched off: a "Hidden=true" line right after the group header, or an existing
// Hidden line of another value made "Hidden=true". Nothing when the text has no
// "[Desktop Entry]" group.
std::optional<std::string> switched_off_text(std::string_view text);

// The text switched on: the group's "Hidden=true" lines taken out, and
// "X-GNOME-Autostart-enabled=false" made "=true". Nothing when the text has no such group.
std::optional<std::string> switched_on_text(std::string_view text);

}  // namespace vornix
