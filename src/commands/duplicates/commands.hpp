#pragma once
// The duplicate finder's commands: scan_duplicates and trash_selected.
#include "command/command.hpp"

namespace vornix {

inline constexpr std::uint64_t kDefaultMinBytes = 1'000'000;

Result<Json> scan_duplicates_command(const Args& args, const AppHandle& app);
Result<Json> trash_selected_command(const Args& args, const AppHandle& app);

}  // namespace vornix
