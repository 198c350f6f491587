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
// The seven categories in order, each with the folders whose sizes add up to it; the home part
// is empty when HOME is unusable. On Linux the user's folders come from user-dirs.dirs
// ("movies" is Videos) and "applications" is ~/Applications with the user's and the system's
// Flatpak installations (the system's read below `system_root`).
struct BreakdownRoot {
  std::string key;
  std::vector<std::filesystem::path> folders;
};
std::vector<BreakdownRoot> category_roots(Platform platform, const std::filesystem::path& system_root = "/");

Json to_json(const CategorySize& c);
Json to_json(const BreakdownCache& c);

}  // namespace vornix
