#pragma once
// Small real trees for tests, and the independent count the walks are checked against.
#include <cstdint>
#include <filesystem>
#include <string>

namespace vornix::testing {

// Sum of the allocated blocks (×512) of every regular file under `root`, as find(1) reports
// them, each hard link counted; unreadable folders are skipped as find skips them.
std::uint64_t find_allocated_bytes(const std::filesystem::path& root);
std::uint64_t find_file_count(const std::filesystem::path& root);

// A file of `size` bytes of which only the last byte is written (a sparse file).
void write_sparse(const std::filesystem::path& p, std::uint64_t size);

// A deterministic mixed tree: nested folders, small and hidden files, sparse files, hard links,
// symbolic links to files, folders, outside, in a loop and to nowhere.
void make_mixed_tree(const std::filesystem::path& root, unsigned seed, int folders);

// A chain of `levels` folders named "d" below `root`, made with *at calls so that its bottom may
// lie beyond the longest path the system accepts, with a one-line file named `file` in every
// `every`-th folder and in the bottom one. Returns the bottom folder's path.
std::string make_chain(const std::filesystem::path& root, int levels, int every, const std::string& file = "f");

// A comb: a chain of `levels` folders "d" where each one also holds a folder "e" with one
// one-line file, so that a depth-first walk meets a waiting sibling at every level.
void make_comb(const std::filesystem::path& root, int levels);

}  // namespace vornix::testing
