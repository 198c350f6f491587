#pragma once
// The Trash commands: trash what the smart scan proposed, measure the Trash, empty it, put the
// last batch back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "command/command.hpp"
#include "platform/trash_folders.hpp"

namespace vornix {

// Bytes on disk in every Trash folder of the user (the platform layer's list, by default).
Result<std::uint64_t> trash_size(const std::function<Result<std::vector<TrashFolder>>()>& folders = user_trash_folders);
// macOS: asks Finder to empty the Trash through osascript. Linux: empties every Trash folder of
// the user itself.
Status empty_trash();

Result<Json> trash_paths_command(const Args& args, const AppHandle& app);
Result<Json> get_trash_size_command(const Args& args, const AppHandle& app);
Result<Json> empty_trash_command(const Args& args, const AppHandle& app);
Result<Json> restore_last_trashed_command(const Args& args, const AppHandle& app);

}  // namespace vornix
