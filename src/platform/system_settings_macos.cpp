#include "platform/system_settings.hpp"

namespace vornix {

ProcessOutcome open_system_settings(const std::string& url) {
  ProcessOptions opts;
  opts.capture_output = false;
  return run_process({"/usr/bin/open", url}, opts);
}

}  // namespace vornix
