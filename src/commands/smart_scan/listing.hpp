#pragma once
// Direct children of a folder for the category rules: the file system's order, nothing sorted.
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vornix {

struct Child {
  std::filesystem::path path;
  std::string name;  // file name as text, invalid bytes replaced
};

struct Listing {
  std::vector<Child> children;
  int error = 0;  // errno when the folder could not be listed (no children then)
};

Listing list_children(const std::filesystem::path& folder);

// The child's own metadata, not following a link.
std::optional<struct stat> lstat_of(const std::filesystem::path& p);
// Whether the path exists, following links.
bool exists_following(const std::filesystem::path& p);
// A directory that is not a symbolic link.
bool is_real_dir(const std::filesystem::path& p);

// The first `n` characters of a UTF-8 text.
std::string first_chars(const std::string& text, std::size_t n);

using SysTime = std::chrono::system_clock::time_point;
SysTime mtime_of(const struct stat& st);
// Whole seconds from `then` to `now`, rounded down; nothing when `then` lies in the future.
std::optional<std::uint64_t> elapsed_secs(SysTime then, SysTime now);

}  // namespace vornix
