#pragma once
// Links out of the program: System Settings panes (for granting permissions by hand) and web or
// mail links opened with the system.
#include <optional>
#include <string>

#include "base/result.hpp"

namespace vornix {

inline constexpr const char* kFdaSettingsUrl =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles";

// The System Settings URL of a pane id (exact, case-sensitive), or nothing for an unknown id.
std::optional<std::string> settings_pane_url(const std::string& pane);

// Opens a System Settings URL and waits for the opener.
Status open_settings_url(const std::string& url);
// "Refused: unknown settings pane: {pane}" for an unknown id, without running anything.
Status open_settings_pane(const std::string& pane);
Status open_fda_settings();

// Only "mailto:", "http://" and "https://" links (case-sensitive) are opened.
bool external_url_allowed(const std::string& url);
Status open_external(const std::string& url);

}  // namespace vornix
