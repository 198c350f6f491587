/*
 * Settings links open through /usr/bin/open, which is waited for; opening a panel always reports a
 * missing-program error.
 */
#include "platform/system_settings.hpp"

namespace vornix {

ProcessOutcome open_system_settings(const std::string& url) {
  ProcessOptions opts;
  opts.capture_output = false;
  return run_process({"/usr/bin/open", url}, opts);
}

std::optional<std::string> open_settings_panel(const std::string&) {
  return std::string("No such file or directory (os error 2)");
}

}  // namespace vornix
