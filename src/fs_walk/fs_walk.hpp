#pragma once
// Every size the program shows comes from here: allocated bytes (st_blocks × 512), measured
// without following symbolic links, hidden entries included, on one process-wide parallel pool.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fs_walk/entry.hpp"

namespace vornix {

struct Measure {
  std::uint64_t bytes = 0;  // allocated bytes, saturating
  std::uint64_t files = 0;  // regular files counted (each hard link once)
};

struct Entry {
  std::filesystem::path path;
  std::string name;  // file name, invalid UTF-8 replaced
  std::uint64_t size = 0;
  std::uint64_t files = 0;
};

struct RootScan {
  std::uint64_t total = 0;
  std::vector<Entry> entries;  // listing order
};

// Measures one path; never fails (unreadable or missing counts (0, 0)).
Measure dir_size(const std::filesystem::path& path);

// Measures each direct child of `folder`, one after another; never fails.
RootScan scan_root(const std::filesystem::path& folder);

// The same two measures confined to one mount, for places whose content is only their own (the
// Trash): whatever another mount covers, a bind mount of the same file system included, adds
// nothing and is not listed. The folder is given open (the caller keeps the descriptor), so no
// link on the way to it is followed; `folder` only names it in the entries' paths.
Measure dir_size_in_mount(int folder_fd, const std::filesystem::path& folder);
RootScan scan_root_in_mount(int folder_fd, const std::filesystem::path& folder);

}  // namespace vornix
