#pragma once
// The caches, history and cookies of the known browsers, measured, with whether each browser
// runs now. Nothing is removed here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/json.hpp"

namespace vornix {

enum class BrowserFamily { Chromium, Firefox };

struct BrowserDef {
  std::string id;
  std::string name;
  std::string folder;        // under ~/Library/Application Support
  std::string process_name;  // compared ignoring ASCII case
  BrowserFamily family;
};

const std::vector<BrowserDef>& browser_table();

struct PrivacyItem {
  std::string id;     // "cache", "history", "cookies"
  std::string label;  // "Cache", "Historique", "Cookies"
  std::uint64_t size_bytes = 0;
  std::vector<std::string> paths;
};

struct BrowserPrivacy {
  std::string id;
  std::string name;
  bool running = false;
  std::vector<PrivacyItem> items;
};

Json to_json(const BrowserPrivacy& b);

// Profile folders of one browser folder, sorted by path.
std::vector<std::filesystem::path> browser_profiles(const BrowserDef& def, const std::filesystem::path& browser_dir);

// Every browser whose folder exists under `app_support`, running ones first, then by total
// size (largest first), then by name; `process_names` is one snapshot of the process table.
std::vector<BrowserPrivacy> collect_browser_data(const std::filesystem::path& app_support,
                                                 const std::vector<std::string>& process_names);

}  // namespace vornix
