#pragma once
// Resolving and inspecting paths for the admission rules, with the system's error numbers kept
// so that "does not exist" can be told apart from every other failure.
#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace vornix {

struct Resolved {
  std::optional<std::filesystem::path> path;  // absolute, every symbolic link followed
  int error = 0;                              // errno when path is empty
};

// Fails (with the errno) when any part of the path does not exist.
Resolved resolve_path(const std::filesystem::path& p);

// The home folder with its links resolved, or as given when that fails.
std::filesystem::path canonical_home(const std::filesystem::path& home);

// The path's own metadata (a final link is reported as the link). 0 or the errno.
int own_metadata(const std::filesystem::path& p, struct stat& st);

}  // namespace vornix
