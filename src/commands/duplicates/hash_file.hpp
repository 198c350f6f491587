#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace vornix {

// The BLAKE3 digest of a file's whole content as 64 lowercase hex digits, read start to end in
// chunks of 64 KiB; nothing when the file cannot be opened or read.
std::optional<std::string> hash_file(const std::filesystem::path& path);

// The same for the file `name` of the open folder `dir_fd` (AT_FDCWD for the working folder).
std::optional<std::string> hash_file_at(int dir_fd, const char* name);

}  // namespace vornix
