/*
 * Turns short pane ids into System Settings URLs and opens them, and opens mail and web links with
 * the system opener. Pane ids map through a fixed table onto the security base URL, except
 * "appearance", which has its own URL. open_settings_pane refuses an unknown id before starting
 * any process, and open_external refuses a URL outside the allowed prefixes. Each opener reports
 * separately whether the process could not start or started without succeeding.
 */
#include "commands/support/settings_links.hpp"

#include <utility>

#include "platform/desktop_open.hpp"
#include "platform/system_settings.hpp"

namespace vornix {

std::optional<std::string> settings_pane_url(const std::string& pane) {
  static const std::string base = "x-apple.systempreferences:com.apple.preference.security";
  static const std::pair<const char*, const char*> panes[] = {
      {"fda", "?Privacy_AllFiles"},        {"files", "?Privacy_FilesAndFolders"},
      {"accessibility", "?Privacy_Accessibility"}, {"screen", "?Privacy_ScreenCapture"},
      {"input", "?Privacy_ListenEvent"},   {"camera", "?Privacy_Camera"},
      {"microphone", "?Privacy_Microphone"}, {"photos", "?Privacy_Photos"},
      {"contacts", "?Privacy_Contacts"},   {"calendar", "?Privacy_Calendars"},
      {"reminders", "?Privacy_Reminders"}, {"automation", "?Privacy_Automation"},
      {"media", "?Privacy_Media"},         {"privacy", "?Privacy"},
  };
  // Linear search for an exact id; "camera", for example, yields the base followed by
  // "?Privacy_Camera".
  for (const auto& [id, suffix] : panes)
    if (pane == id) return base + suffix;
  if (pane == "appearance") return std::string("x-apple.systempreferences:com.apple.Appearance-Settings.extension");
  return std::nullopt;
}

Status open_settings_url(const std::string& url) {
  const ProcessOutcome out = open_system_settings(url);
  // Two failures are kept apart: the opener never started (with its start error), or it ran but
  // did not report success.
  if (!out.started) return Err{"Could not open System Settings: " + out.start_error};
  if (!out.success()) return Err{"System Settings could not be opened."};
  return ok_status();
}

Status open_settings_pane(const std::string& pane) {
  const auto url = settings_pane_url(pane);
  if (!url) return Err{"Refused: unknown settings pane: " + pane};
  return open_settings_url(*url);
}

Status open_fda_settings() { return open_settings_url(kFdaSettingsUrl); }

bool external_url_allowed(const std::string& url) {
  for (const char* prefix : {"mailto:", "http://", "https://"})
    if (url.rfind(prefix, 0) == 0) return true;
  return false;
}

Status open_external(const std::string& url) {
  if (!external_url_allowed(url)) return Err{"Refused: only mailto and http(s) URLs may be opened."};
  const ProcessOutcome out = desktop_open(url);
  if (!out.started) return Err{"Could not launch 'open': " + out.start_error};
  if (!out.success()) return Err{"The system could not open the URL."};
  return ok_status();
}

}  // namespace vornix
