#include "commands/maintenance/linux_actions.hpp"

#include <cerrno>
#include <optional>
#include <system_error>

#include "base/path_text.hpp"
#include "base/text_case.hpp"

namespace vornix {
namespace fs = std::filesystem;

const Argv kDropCachesArgv = {"pkexec", "/usr/sbin/sysctl", "vm.drop_caches=1"};
const Argv kFlushResolvedArgv = {"resolvectl", "flush-caches"};
// GNOME 47 renamed the indexer's tool to localsearch; older desktops have tracker3.
const Argv kLocalsearchResetArgv = {"localsearch", "reset", "--filesystem"};
const Argv kLocalsearchStartArgv = {"localsearch", "daemon", "--start"};
const Argv kTracker3ResetArgv = {"tracker3", "reset", "--filesystem"};
const Argv kTracker3StartArgv = {"tracker3", "daemon", "--start"};
// -f: rebuild even the caches that look current; as the user it writes the user's own cache.
const Argv kFontCacheArgv = {"fc-cache", "-f"};

const char* const kNoDnsCache = "No local DNS cache to flush.";

namespace {

constexpr const char* kFailed = "The maintenance action failed.";

bool absent(const ProcessOutcome& run) { return !run.started && run.start_error == os_error_text(ENOENT); }

// nullopt on success; otherwise the tool's words, or the generic failure text.
std::optional<std::string> tool_error(const ProcessOutcome& run, const std::string& tool) {
  if (!run.started) return "Couldn't launch " + tool + ": " + run.start_error;
  if (run.success()) return std::nullopt;
  const std::string err = utf8_lossy(run.err);
  const std::string_view trimmed = trim_unicode_space(err);
  return std::string(trimmed.empty() ? kFailed : trimmed);
}

}  // namespace

std::optional<std::string> pkexec_error(const ProcessOutcome& r) {
  if (absent(r))
    return "pkexec was not found: Vornix asks for the administrator password through it (Debian package "
           "pkexec).";
  if (r.started && r.signal == 0 && r.exit_code == 126) return "Action annulée.";
  if (r.started && r.signal == 0 && r.exit_code == 127)
    return "Not authorised: the system refused this action, or no authentication agent was there to ask for "
           "your password.";
  return tool_error(r, "pkexec");
}

Result<std::string> linux_purge_ram() {
  if (auto err = pkexec_error(run_process(kDropCachesArgv))) return Err{*err};
  return std::string("Memory caches freed.");
}

Result<std::string> linux_flush_dns(const std::vector<std::string>& process_names) {
  // systemd-resolved is the local cache desktops have; without it every lookup goes to the
  // network's resolver and there is nothing here to flush.
  bool resolved = false;
  for (const auto& n : process_names) resolved = resolved || n == "systemd-resolved" || n == "systemd-resolve";
  if (!resolved) return std::string(kNoDnsCache);
  const ProcessOutcome r = run_process(kFlushResolvedArgv);
  if (absent(r)) return std::string(kNoDnsCache);
  if (auto err = tool_error(r, "resolvectl")) return Err{*err};
  return std::string("DNS cache flushed.");
}

Result<std::string> linux_reindex_search() {
  const Argv* start = &kLocalsearchStartArgv;
  ProcessOutcome reset = run_process(kLocalsearchResetArgv);
  std::string tool = "localsearch";
  if (absent(reset)) {
    start = &kTracker3StartArgv;
    tool = "tracker3";
    reset = run_process(kTracker3ResetArgv);
    if (absent(reset))
      return Err{std::string("No search index was found to rebuild: neither localsearch nor tracker3 is installed.")};
  }
  if (auto err = tool_error(reset, tool)) return Err{*err};
  // The reset stops the miners; they rebuild the index once started again.
  if (auto err = tool_error(run_process(*start), tool))
    return Err{"The search index was emptied, but its indexer did not start again: " + *err};
  return std::string("Search reindexing started (may take a while).");
}

Result<std::string> rebuild_font_cache() {
  const ProcessOutcome r = run_process(kFontCacheArgv);
  if (absent(r)) return Err{std::string("fc-cache was not found (Debian package fontconfig).")};
  if (auto err = tool_error(r, "fc-cache")) return Err{*err};
  return std::string("Font cache rebuilt.");
}

Result<std::string> refresh_app_menu(const fs::path& home) {
  const fs::path folder = home / ".local" / "share" / "applications";
  std::error_code ec;
  // No folder of the user's own: the menu comes from the system's entries alone, already indexed.
  if (!fs::is_directory(folder, ec)) return std::string("Applications menu refreshed.");
  const ProcessOutcome r = run_process({"update-desktop-database", folder.string()});
  if (absent(r)) return Err{std::string("update-desktop-database was not found (Debian package desktop-file-utils).")};
  if (auto err = tool_error(r, "update-desktop-database")) return Err{*err};
  return std::string("Applications menu refreshed.");
}

}  // namespace vornix
