#pragma once
// A path as the file system resolves it: absolute, every symbolic link followed, no "." or "..".
#include <filesystem>

namespace vornix {

// 0 with `out` set, or the errno (ENOENT when any part of the path is missing).
int real_path(const std::filesystem::path& path, std::filesystem::path& out);

}  // namespace vornix
