#pragma once
// The Linux profile's settings links: each pane id opens the matching panel of GNOME Settings.
#include <optional>
#include <string>

#include "base/result.hpp"

namespace vornix {

// The GNOME Settings panel of a pane id (exact, case-sensitive), or nothing for an id with no
// Linux meaning (photos, contacts, calendar, reminders, media) or an unknown one.
std::optional<std::string> gnome_settings_panel(const std::string& pane);

// "Refused: unknown settings pane: {pane}" without running anything; otherwise starts
// `gnome-control-center <panel>`, or says no settings program was found.
Status open_linux_settings_pane(const std::string& pane);

// The text when no settings program can be started.
inline constexpr const char* kNoSettingsProgram =
    "No settings program was found: GNOME Settings (gnome-control-center) is not installed. Open your desktop's "
    "settings yourself.";

}  // namespace vornix
