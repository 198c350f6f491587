#pragma once
#include <filesystem>
#include <vector>

#include "base/result.hpp"
#include "commands/duplicates/collect_candidates.hpp"
#include "commands/duplicates/records.hpp"

namespace vornix {

// Documents, Desktop, Downloads, Movies, Music and Pictures in the home folder (on Linux, the
// user's own folders of user-dirs.dirs, Videos for Movies), those that are folders (a link to a
// folder counts), in that order.
Result<std::vector<std::filesystem::path>> default_user_roots(Platform platform);

// The whole scan: walk, then group. Runs on the calling thread, using the shared pool inside.
DuplicateScan scan_duplicates_core(const std::vector<std::filesystem::path>& roots, std::uint64_t min_bytes,
                                   const std::vector<std::filesystem::path>& excludes, const DupProgress& progress,
                                   Platform platform);

}  // namespace vornix
