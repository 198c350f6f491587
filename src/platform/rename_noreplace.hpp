#pragma once
// Renames a file without ever replacing what lies at the destination: the check and the move
// are one step, so a racing writer cannot be overwritten.
#include <filesystem>

namespace vornix {

// 0 on success, else the errno value (EEXIST when the destination exists).
int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vornix
