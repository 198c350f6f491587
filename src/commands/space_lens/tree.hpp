#pragma once
// The disk map: one pass over a folder tree that sizes every directory by the allocated bytes
// below it but keeps as nodes only the entries of at least `floor` bytes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/result.hpp"

namespace vornix {

struct LensNode {
  std::string name;
  std::string path;
  std::uint64_t size_bytes = 0;
  bool is_dir = false;
  std::uint64_t children_count = 0;
  std::vector<LensNode> children;  // kept entries, largest first
  std::string path_uri;  // the exact path's file URI, only where `path` is lossy
};

struct DirSummary {
  std::uint64_t total = 0;  // allocated bytes below the directory, saturating
  std::uint64_t count = 0;  // direct entries whose metadata could be read
  std::vector<LensNode> children;
};

// Size floor of the disk map: 50 MiB.
inline constexpr std::uint64_t kLensFloor = 52'428'800;

// How deep below the root nodes are kept: a folder at this depth is listed with its size and
// entry count but no children (the page scans it on its own when it is opened), and nothing
// below it is a node. Every node carries its full path, so this bounds the result of a chain of
// any depth to a few dozen paths.
inline constexpr std::size_t kLensKeptDepth = 64;

// The node's display name: the last component, or the whole path when there is none.
std::string node_name(const std::filesystem::path& path);

// The root node of `root`, or one of the root's error texts, or "Scan annulé" when `cancel` is
// found set before an entry. The walk runs on the shared pool, each folder listed on some worker,
// so neither the calling thread's stack nor its time bounds the depth.
Result<LensNode> build_tree(const std::filesystem::path& root, std::uint64_t floor,
                            const std::atomic<bool>& cancel);

Json to_json(const LensNode& node);

}  // namespace vornix
