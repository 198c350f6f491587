#pragma once
// Puts a new executable in place of an installed one: written in full to a temporary file in the
// same folder, given the old file's permissions, flushed, then renamed over it. Until the rename
// the installed file is untouched; after it, the new one is there whole.
#include <filesystem>
#include <string_view>

#include "base/result.hpp"

namespace vornix {

Status install_executable(const std::filesystem::path& target, std::string_view content);

}  // namespace vornix
