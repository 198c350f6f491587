#pragma once
// Launch at login. macOS: a per-user launch agent; Linux: an XDG autostart entry in
// ~/.config/autostart. Neither takes extra command-line arguments.
#include "lib/result.hpp"

namespace vornix {

Result<bool> autostart_is_enabled();
Status autostart_enable();
Status autostart_disable();

}  // namespace vornix
