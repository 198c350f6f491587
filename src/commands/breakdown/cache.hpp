#pragma once
// The disk breakdown's cache: the measured sizes of seven well-known folders and when they were
// measured, kept as one compact JSON file in the application data folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command/command.hpp"

namespace vornix {

struct CategorySize {
  std::string key;
  std::uint64_t bytes = 0;
};

struct BreakdownCache {
  std::vector<CategorySize> categories;
  std::optional<std::uint64_t> computed_at_secs;
};

// "<application data>/disk_breakdown.json", or "Data directory not found: {error}".
Result<std::filesystem::path> cache_path(const AppHandle& app);
// Never fails: a missing, unreadable or malformed file reads as the empty cache.
BreakdownCache load_cache(const std::filesystem::path& path);
// Creates the folder (failure ignored) and replaces the file whole.
Status save_cache(const std::filesystem::path& path, const BreakdownCache& cache);
// The seven (key, folder) pairs, in order; the home part is empty when HOME is unusable.
std::vector<std::pair<std::string, std::filesystem::path>> category_roots();

Json to_json(const CategorySize& c);
Json to_json(const BreakdownCache& c);

}  // namespace vornix
