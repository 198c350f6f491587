#pragma once
// Persisted files are written whole: a temporary file in the same folder, flushed, then renamed
// over the target, so a reader sees the old content or the new one and never a torn file.
// The file is the user's alone (0600): what the program keeps may name the user's files.
#include <filesystem>
#include <string_view>

#include "base/result.hpp"

namespace vornix {

Status write_file_atomic(const std::filesystem::path& path, std::string_view content);

}  // namespace vornix
