#include "platform/osascript_error.hpp"

#include "base/path_text.hpp"
#include "base/text_case.hpp"

namespace vornix {

std::optional<std::string> osascript_error(const ProcessOutcome& run, std::string_view fallback) {
  if (!run.started) return "Couldn't launch osascript: " + run.start_error;
  if (run.success()) return std::nullopt;
  const std::string err = utf8_lossy(run.err);
  // -128 is the scripting system's code for a cancelled authentication prompt.
  if (err.find("-128") != std::string::npos) return "Action annulée.";
  const std::string_view trimmed = trim_unicode_space(err);
  return std::string(trimmed.empty() ? fallback : trimmed);
}

}  // namespace vornix
