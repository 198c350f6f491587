#pragma once
// The disk map's commands: scan_disk_usage, cancel_disk_scan, reveal_in_finder, trash_lens_paths.
#include "command/command.hpp"

namespace vornix {

Result<Json> scan_disk_usage_command(const Args& args, const AppHandle& app);
Result<Json> cancel_disk_scan_command(const Args& args, const AppHandle& app);
Result<Json> reveal_in_finder_command(const Args& args, const AppHandle& app);
Result<Json> trash_lens_paths_command(const Args& args, const AppHandle& app);

}  // namespace vornix
