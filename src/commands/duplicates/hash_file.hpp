#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vornix {

// What the walk saw of a listed file. Hashing reads that file and that many bytes, nothing else:
// a file swapped (for a link, a pipe, a device, another file) or resized since is skipped.
struct ListedFile {
  std::uint64_t length = 0;
  std::uint64_t device = 0;  // device and inode 0: not recorded, not compared
  std::uint64_t inode = 0;
};

// The BLAKE3 digest of the file `name` of the open folder `dir_fd` (working_folder_fd() for
// the working folder) as 64 lowercase hex digits, read in chunks of 64 KiB; nothing when it is
// not the listed regular file or cannot be read to its listed length.
std::optional<std::string> hash_file_at(int dir_fd, const char* name, const ListedFile& listed);

// The same for a path, listed as it stands now (a link is not followed).
std::optional<std::string> hash_file(const std::filesystem::path& path);

}  // namespace vornix
