#pragma once
// The per-user application-data folder for the identifier "app.vornix".
// macOS: ~/Library/Application Support/app.vornix; Linux: ~/.local/share/app.vornix.
// Derived from HOME only, since HOME is the only environment variable the program reads.
#include <filesystem>

#include "lib/result.hpp"

namespace vornix {

Result<std::filesystem::path> app_data_dir();

}  // namespace vornix
