#pragma once
// The per-user application-data folder for the identifier "app.vornix".
// macOS: ~/Library/Application Support/app.vornix; Linux: ~/.local/share/app.vornix.
// Derived from HOME only, since HOME is the only environment variable the program reads.
#include <filesystem>

#include "lib/result.hpp"

namespace vornix {

Result<std::filesystem::path> app_data_dir();
// The same folder for a given home folder.
std::filesystem::path app_data_dir_in(const std::filesystem::path& home);

}  // namespace vornix
