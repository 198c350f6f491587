/*
 * Runs fixed AppleScript one-liners through osascript, each asking the system to run a shell
 * command with administrator rights. The outcome becomes either a success message or an error.
 */
#include "commands/maintenance/admin_script.hpp"

#include "platform/osascript_error.hpp"
#include "platform/process.hpp"

namespace vornix {

const char* const kPurgeScript = "do shell script \"purge\" with administrator privileges";
const char* const kFlushDnsScript =
    "do shell script \"dscacheutil -flushcache; killall -HUP mDNSResponder\" with administrator privileges";
const char* const kReindexSpotlightScript = "do shell script \"mdutil -E /\" with administrator privileges";

Result<std::string> run_admin_script(const std::string& script, const std::string& success) {
  // When osascript_error returns text, the action failed and that text is the error. Otherwise the
  // caller's success message is returned.
  if (auto err = osascript_error(run_process({"osascript", "-e", script}), "The maintenance action failed."))
    return Err{*err};
  return success;
}

Result<std::string> purge_ram() { return run_admin_script(kPurgeScript, "Inactive memory purged."); }
Result<std::string> flush_dns() { return run_admin_script(kFlushDnsScript, "DNS cache flushed."); }
Result<std::string> reindex_spotlight() {
  return run_admin_script(kReindexSpotlightScript, "Spotlight reindexing started (may take a while).");
}

}  // namespace vornix
