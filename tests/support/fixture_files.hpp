#pragma once
// Small real files for tests, and what the file system says of a path.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace vornix::testing {

// A file whose blocks are allocated (not sparse) without writing them: `bytes` allocated bytes.
void allocate_file(const std::filesystem::path& p, std::uint64_t bytes);
// A file of `length` bytes of a pattern derived from `seed` (the same seed, the same content).
void pattern_file(const std::filesystem::path& p, std::uint64_t length, std::uint32_t seed);
// Allocated bytes of a path itself (st_blocks × 512), links not followed.
std::uint64_t allocated_of(const std::filesystem::path& p);
// The inode of a path itself, links not followed; 0 when it is not there. A moved item keeps it.
ino_t inode_of(const std::filesystem::path& p);

}  // namespace vornix::testing
