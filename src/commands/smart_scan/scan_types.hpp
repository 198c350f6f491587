#pragma once
// The records of the smart scan: the ten category definitions, the items found and the result.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/platform_profile.hpp"

namespace vornix {

struct CategoryDef {
  const char* id;
  const char* label;        // French, shown or translated by the page
  const char* description;  // French
  const char* kind;         // "cleanable", "list-only" or "trash"
  bool preselectable;
};

// The ten categories in scan order, which is also the order of the result (the macOS texts).
const std::vector<CategoryDef>& category_defs();
// One category's definition with the texts of a profile.
const CategoryDef& category_def(const std::string& id, Platform platform);

struct ScanItem {
  std::filesystem::path path;  // exact; the result shows its text, and its URI where that is lossy
  std::string name;
  std::uint64_t bytes = 0;
  std::optional<std::uint32_t> age_days;  // only installers and old downloads
};

struct ScanCategoryResult {
  std::string id, label, description;
  std::uint64_t total_bytes = 0;  // over every item found, also those cut from `items`
  std::uint64_t item_count = 0;   // likewise
  std::string kind;
  bool preselectable = false;
  std::vector<ScanItem> items;  // at most 200, largest first
  bool access_denied = false;   // only the Trash, when ~/.Trash could not be listed
};

struct ScanResult {
  std::vector<ScanCategoryResult> categories;
  bool full_disk_access = false;
};

inline constexpr std::size_t kMaxItemsPerCategory = 200;

// Counts and sums every item, then keeps the 200 largest (stable: equal sizes keep their
// discovery order).
ScanCategoryResult finalize(const CategoryDef& def, std::vector<ScanItem> items);

Json to_json(const ScanItem& item);
Json to_json(const ScanCategoryResult& category);
Json to_json(const ScanResult& result);

}  // namespace vornix
