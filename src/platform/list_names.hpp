#pragma once
// The names in one folder, for readers of the kernel's and the system's own folders and for the
// few callers that list one level: the program's one listing loop over `DirStream`.
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace vornix {

// The names in `folder` (a link to a folder is followed), in the order the file system keeps
// them, "." and ".." left out; or the system's reason it cannot be opened. An error part way
// ends the listing with what was read.
Result<std::vector<std::string>> list_names(const std::filesystem::path& folder);

// The same, with the system's error number when the folder cannot be opened (`error` is 0
// otherwise, and the list empty on an error).
std::vector<std::string> list_names(const std::filesystem::path& folder, int& error);

// The names in the folder open as `dir_fd` (which stays the caller's; its position is moved),
// from the first; the error number when it cannot be listed.
std::vector<std::string> list_names_at(int dir_fd, int& error);

}  // namespace vornix
