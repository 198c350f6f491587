#pragma once
// A small text file someone else may have placed (a desktop's settings file): read whole when it
// is a regular file no larger than the cap, its last name never followed as a link and never
// opened blocking.
#include <cstddef>
#include <filesystem>
#include <string>

#include "lib/result.hpp"

namespace vornix {

Result<std::string> read_small_file(const std::filesystem::path& path, std::size_t cap);

}  // namespace vornix
