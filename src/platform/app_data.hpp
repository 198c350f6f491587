#pragma once
// The per-user application-data folder for the identifier "app.vornix".
// macOS: ~/Library/Application Support/app.vornix; Linux: ~/.local/share/app.vornix.
// Derived from HOME only, since HOME is the only environment variable the program reads.
// It holds the paths of what went to the Trash, so it is private to the user: whoever writes
// there first makes it with make_private_folder (0700, an existing one tightened to 0700).
#include <filesystem>

#include "base/result.hpp"

namespace vornix {

// The folder's path (nothing is created: reading what is not there reads as nothing).
Result<std::filesystem::path> app_data_dir();
// The same folder for a given home folder, as a path only (nothing is created).
std::filesystem::path app_data_dir_in(const std::filesystem::path& home);
// Creates `dir` and every missing folder on its way with mode 0700, and sets `dir` itself to
// 0700 when it is a folder of this user (not a link: a link there is the user's own choice).
// Fails with the reason when no folder stands there afterwards.
Status make_private_folder(const std::filesystem::path& dir);

}  // namespace vornix
