#pragma once
// Opening the system's settings program at one page.
// macOS: a System Settings deep link ("x-apple.systempreferences:...") opened with /usr/bin/open,
// waited for. Linux has no such links: the link is reported as one the opener could not open
// (started, non-zero exit) and nothing runs.
// Linux: GNOME Settings at one panel, `gnome-control-center <panel>`, started and not waited for
// (its window stays open as long as the user wants it). macOS has no such program.
#include <optional>
#include <string>

#include "platform/process.hpp"

namespace vornix {

ProcessOutcome open_system_settings(const std::string& url);

// Starts the settings program at `panel`; the start error, if any.
std::optional<std::string> open_settings_panel(const std::string& panel);

}  // namespace vornix
