#pragma once
// Opens a System Settings deep link ("x-apple.systempreferences:...") and waits for the opener.
// macOS runs /usr/bin/open with the URL. Other systems have no System Settings: the link is
// reported as one the opener could not open (started, non-zero exit) and nothing runs.
#include <string>

#include "lib/process.hpp"

namespace vornix {

ProcessOutcome open_system_settings(const std::string& url);

}  // namespace vornix
