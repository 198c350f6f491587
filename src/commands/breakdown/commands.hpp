#pragma once
// The disk breakdown's commands and the start-up refresh.
#include "command/command.hpp"

namespace vornix {

Result<Json> get_disk_breakdown_command(const Args& args, const AppHandle& app);
Result<Json> refresh_disk_breakdown_command(const Args& args, const AppHandle& app);

// Measures the seven folders, saves the cache (a failure to save is ignored), broadcasts
// "disk-breakdown://updated" and returns the breakdown. Runs on the calling thread.
Result<Json> refresh_disk_breakdown(const AppHandle& app);

}  // namespace vornix
