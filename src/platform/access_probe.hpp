#pragma once
// Whether this process may read a place, asked by trying: for a privacy gate, what counts is
// whether the open succeeds, not what the permission bits say.
#include <filesystem>

namespace vornix {

// Opens the file read-only without blocking (a pipe at that name must not hold the probe).
bool can_open_file(const std::filesystem::path& p);
bool can_list_folder(const std::filesystem::path& p);

}  // namespace vornix
