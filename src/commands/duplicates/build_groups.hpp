#pragma once
// From candidates to groups: length buckets, full-content BLAKE3 of the files whose length is
// shared (in parallel on the shared pool), groups by (length, digest), most wasteful first.
#include "commands/duplicates/collect_candidates.hpp"
#include "commands/duplicates/records.hpp"

namespace vornix {

inline constexpr std::size_t kMaxGroups = 500;

// Reports ("hashing", path, done, total) every max(1, total / 300) files and on the last one.
DuplicateScan build_groups(std::vector<Candidate> candidates, const DupProgress& progress);

}  // namespace vornix
