#include "commands/maintenance/admin_script.hpp"

#include "lib/path_text.hpp"
#include "lib/process.hpp"
#include "lib/text_case.hpp"

namespace vornix {

const char* const kPurgeScript = "do shell script \"purge\" with administrator privileges";
const char* const kFlushDnsScript =
    "do shell script \"dscacheutil -flushcache; killall -HUP mDNSResponder\" with administrator privileges";
const char* const kReindexSpotlightScript = "do shell script \"mdutil -E /\" with administrator privileges";

Result<std::string> run_admin_script(const std::string& script, const std::string& success) {
  const ProcessOutcome r = run_process({"osascript", "-e", script});
  if (!r.started) return Err{"Couldn't launch osascript: " + r.start_error};
  if (!r.success()) {
    const std::string err = utf8_lossy(r.err);
    // -128 is the scripting system's code for a cancelled authentication prompt.
    if (err.find("-128") != std::string::npos) return Err{"Action annulée."};
    const std::string_view trimmed = trim_unicode_space(err);
    if (!trimmed.empty()) return Err{std::string(trimmed)};
    return Err{"The maintenance action failed."};
  }
  return success;
}

Result<std::string> purge_ram() { return run_admin_script(kPurgeScript, "Inactive memory purged."); }
Result<std::string> flush_dns() { return run_admin_script(kFlushDnsScript, "DNS cache flushed."); }
Result<std::string> reindex_spotlight() {
  return run_admin_script(kReindexSpotlightScript, "Spotlight reindexing started (may take a while).");
}

}  // namespace vornix
