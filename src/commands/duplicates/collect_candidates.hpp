#pragma once
// The duplicate finder's walk: every regular file of at least the minimum length under the roots,
// in walk order (each root in turn, depth first, listing order), noise, blocked and excluded
// folders pruned before they are listed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_profile.hpp"

namespace vornix {

struct Candidate {
  std::string path;  // raw bytes
  std::uint64_t length = 0;
  std::uint64_t device = 0;  // the file the walk met, so that hashing reads no other
  std::uint64_t inode = 0;
};

// (phase, current path as text, done, total); called from several threads.
using DupProgress = std::function<void(const char* phase, const std::string& current, std::uint64_t done,
                                       std::uint64_t total)>;

// Folders never descended into, matched on the folder's own name exactly.
bool is_noise_dir(std::string_view name);

// True when `path` is one of `excludes` or lies below one, by whole components.
bool is_excluded(std::string_view path, const std::vector<std::filesystem::path>& excludes);

// Reports ("walking", path, entries so far, 0) every 256 entries, one counter over all roots.
// Blocked places are those of the platform profile's tables.
std::vector<Candidate> collect_candidates(const std::vector<std::filesystem::path>& roots, std::uint64_t min_bytes,
                                          const std::vector<std::filesystem::path>& excludes,
                                          const DupProgress& progress, Platform platform);

}  // namespace vornix
