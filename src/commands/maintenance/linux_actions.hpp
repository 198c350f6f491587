#pragma once
// The maintenance actions of the Linux profile: each a fixed argument vector run as a child
// process (never a shell). Only dropping the page cache needs root, and asks for it through
// pkexec, so the desktop's own authentication agent prompts the user.
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/process.hpp"

namespace vornix {

using Argv = std::vector<std::string>;

// 1 = the page cache only; the kernel never drops dirty pages, so nothing unsaved is lost.
extern const Argv kDropCachesArgv;
extern const Argv kFlushResolvedArgv;
extern const Argv kLocalsearchResetArgv;
extern const Argv kLocalsearchStartArgv;
extern const Argv kTracker3ResetArgv;
extern const Argv kTracker3StartArgv;
extern const Argv kFontCacheArgv;

// The answer when there is no DNS cache on this machine to flush; the page words it itself.
extern const char* const kNoDnsCache;

// How a pkexec run reads to the user: nullopt on success; "Action annulée." when the prompt was
// dismissed (126); not authorised in words (127); a clear text when pkexec is missing; else the
// tool's trimmed standard error, or the generic failure text.
std::optional<std::string> pkexec_error(const ProcessOutcome& run);

Result<std::string> linux_purge_ram();
// `process_names`: the running processes' names (systemd-resolved holds the only cache flushed).
Result<std::string> linux_flush_dns(const std::vector<std::string>& process_names);
Result<std::string> linux_reindex_search();
Result<std::string> rebuild_font_cache();
// Rebuilds the MIME cache of the user's own applications folder under `home`.
Result<std::string> refresh_app_menu(const std::filesystem::path& home);

}  // namespace vornix
