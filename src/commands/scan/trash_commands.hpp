#pragma once
// The Trash commands: trash what the smart scan proposed, measure the Trash, empty it.
#include <cstdint>
#include <filesystem>

#include "lib/command.hpp"

namespace vornix {

// Bytes on disk in ~/.Trash plus every per-user trash folder of the volumes mounted under
// `volumes_root`.
Result<std::uint64_t> trash_size(const std::filesystem::path& volumes_root = "/Volumes");
// Asks Finder to empty the Trash through osascript.
Status empty_trash();

Result<Json> trash_paths_command(const Args& args, const AppHandle& app);
Result<Json> get_trash_size_command(const Args& args, const AppHandle& app);
Result<Json> empty_trash_command(const Args& args, const AppHandle& app);

}  // namespace vornix
