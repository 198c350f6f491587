#pragma once
// Taking one name out of its folder: the file, or the link itself (never what it points to);
// a folder is refused.
#include <filesystem>

namespace vornix {

// 0, or the errno (ENOENT when nothing is there).
int remove_file(const std::filesystem::path& path);

}  // namespace vornix
