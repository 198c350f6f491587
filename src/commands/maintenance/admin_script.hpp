#pragma once
// Maintenance actions that need administrator rights: one AppleScript "do shell script ... with
// administrator privileges" each, so the system itself asks the user to authenticate.
#include <string>

#include "base/result.hpp"

namespace vornix {

extern const char* const kPurgeScript;
extern const char* const kFlushDnsScript;
extern const char* const kReindexSpotlightScript;

// Runs the script with osascript; the success message, "Action annulée." when the user
// cancelled the prompt, or the tool's error text.
Result<std::string> run_admin_script(const std::string& script, const std::string& success);

Result<std::string> purge_ram();
Result<std::string> flush_dns();
Result<std::string> reindex_spotlight();

}  // namespace vornix
