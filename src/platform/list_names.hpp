#pragma once
// The names in one small folder, for readers of the kernel's and the system's own folders.
#include <filesystem>
#include <string>
#include <vector>

#include "lib/result.hpp"

namespace vornix {

// The names in `folder` (a link to a folder is followed), in the order the file system keeps
// them, "." and ".." left out; or the system's reason it cannot be opened. An error part way
// ends the listing with what was read.
Result<std::vector<std::string>> list_names(const std::filesystem::path& folder);

}  // namespace vornix
