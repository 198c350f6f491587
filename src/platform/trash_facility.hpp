#pragma once
// The system Trash facility. macOS: NSFileManager trashItemAtURL:resultingItemURL:error:.
// Linux: each item, in order, renamed into $HOME/.Trash when on the home folder's file system,
// or into <mount point>/.Trashes/<uid> (mode 0700) otherwise; links move as themselves; a taken
// name gets a new unique one; no copy-and-delete. The first failure stops the list.
#include <filesystem>
#include <string>
#include <vector>

#include "lib/result.hpp"

namespace vornix {

// Moves every item in order; on failure, the items before the failing one stay in the Trash.
Status trash_items(const std::vector<std::filesystem::path>& items);

}  // namespace vornix
