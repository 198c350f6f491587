// system-caches, browser-caches, dev-files and old-logs.
#include <algorithm>
#include <array>
#include <string_view>

#include "commands/scan/category_rules.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// Every child of a folder with its size, zero sizes included.
void add_every_child(const fs::path& folder, CategoryRun& run, bool (*skip)(const std::string&) = nullptr) {
  for (auto& c : list_children(folder).children) {
    if (skip && skip(c.name)) continue;
    // Each child is measured whole, so a folder counts everything under it; children of zero bytes
    // are still added as items.
    const auto bytes = dir_size(c.path).bytes;
    run.add({c.path, c.name, bytes, std::nullopt});
  }
}

// Folders of Library/Caches that the browser and developer categories report instead.
bool owned_by_other_category(const std::string& name) {
  // Matched against the whole child name, case-sensitively; "Google" covers the Chrome cache that
  // scan_browser_caches reports as "Google/Chrome".
  static constexpr std::array<std::string_view, 7> names = {
      "Google", "Firefox", "Homebrew", "BraveSoftware", "com.apple.Safari", "com.google.Chrome",
      "company.thebrowser.Browser"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void scan_system_caches(const fs::path& home, CategoryRun& run) {
  // Leaving out the other categories' folders keeps one folder from being reported by two
  // categories.
  add_every_child(home / "Library/Caches", run, owned_by_other_category);
}

void scan_browser_caches(const fs::path& home, CategoryRun& run) {
  for (const char* name : {"com.apple.Safari", "Google/Chrome", "com.google.Chrome", "Firefox",
                           "company.thebrowser.Browser", "BraveSoftware"}) {
    // "Google/Chrome" is a nested path, and its item is named with the slash as given.
    const fs::path p = home / "Library/Caches" / name;
    // An absent browser adds no item at all, unlike add_every_child, which also adds zero-sized
    // entries.
    if (!exists_following(p)) continue;
    run.add({p, name, dir_size(p).bytes, std::nullopt});
  }
}

void scan_dev_files(const fs::path& home, CategoryRun& run) {
  for (const char* root : {"Library/Developer/Xcode/DerivedData", ".npm/_cacache", "Library/Caches/Homebrew",
                           "Library/Developer/Xcode/iOS DeviceSupport", "Library/Developer/Xcode/watchOS DeviceSupport",
                           "Library/Developer/Xcode/tvOS DeviceSupport", "Library/Developer/CoreSimulator/Caches"}) {
    const fs::path p = home / root;
    if (!exists_following(p)) continue;
    // Each root contributes the separate entries scan_root finds in it, not one item for the whole
    // root.
    for (auto& e : scan_root(p).entries) run.add_quiet({e.path, e.name, e.size, std::nullopt});
  }
  // This category announces its items only once every root is measured.
  run.announce_all();
}

// Every child of Library/Logs is listed, with no exclusions and no test of age.
void scan_old_logs(const fs::path& home, CategoryRun& run) { add_every_child(home / "Library/Logs", run); }

}  // namespace vornix
