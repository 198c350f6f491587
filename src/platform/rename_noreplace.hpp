#pragma once
// Renames a file without ever replacing what lies at the destination: the check and the move
// are one step, so a racing writer cannot be overwritten.
#include <filesystem>
#include <string>

namespace vornix {

// 0 on success, else the errno value (EEXIST when the destination exists).
int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to);
// The same relative to open folders: the entry `from` of `from_fd` becomes `to` of `to_fd`.
// `is_dir` tells how to do it on file systems without the no-replace flag.
int rename_noreplace_at(int from_fd, const std::string& from, int to_fd, const std::string& to, bool is_dir);

}  // namespace vornix
