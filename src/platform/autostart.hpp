#pragma once
// Launch at login. macOS: a per-user launch agent; Linux: an XDG autostart entry in
// ~/.config/autostart. Neither takes extra command-line arguments.
#include <string>

#include "base/result.hpp"

namespace vornix {

// Where the Linux package installs the program.
inline constexpr const char* kInstalledExecutable = "/usr/bin/vornix";

// The login entry's command for this executable: "vornix" for the installed program (as its
// menu entry has it), the quoted full path for any other build.
std::string autostart_exec(const std::string& executable);

Result<bool> autostart_is_enabled();
Status autostart_enable();
Status autostart_disable();

}  // namespace vornix
