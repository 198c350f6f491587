// system-caches, browser-caches, dev-files and old-logs, over the profile's places.
#include <algorithm>
#include <string_view>

#include "base/path_text.hpp"
#include "commands/smart_scan/category_rules.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The folders matching a row below home ("*" any one real folder, links never followed), each
// with the name that stood for its first "*".
void expand_row(const fs::path& at, std::vector<std::string>::const_iterator part,
                std::vector<std::string>::const_iterator end, const std::string& star,
                std::vector<std::pair<fs::path, std::string>>& out) {
  if (part == end) {
    if (is_real_dir(at)) out.emplace_back(at, star);
    return;
  }
  if (*part != "*") return expand_row(at / *part, part + 1, end, star, out);
  for (auto& c : list_children(at).children) {
    if (!is_real_dir(c.path)) continue;
    expand_row(c.path, part + 1, end, star.empty() ? c.name : star, out);
  }
}

std::vector<std::pair<fs::path, std::string>> matching_folders(const fs::path& home, const std::string& row) {
  std::vector<std::string> parts;
  for (const auto& c : fs::path(row)) parts.push_back(c.native());
  std::vector<std::pair<fs::path, std::string>> out;
  expand_row(home, parts.begin(), parts.end(), "", out);
  return out;
}

// Rotated logs among a folder's files, and in its subfolders down to `depth` more levels.
void add_rotated_logs(const fs::path& folder, int depth, CategoryRun& run) {
  for (auto& c : list_children(folder).children) {
    const auto st = lstat_of(c.path);
    if (!st) continue;
    if (S_ISDIR(st->st_mode)) {
      if (depth > 0) add_rotated_logs(c.path, depth - 1, run);
      continue;
    }
    if (!S_ISREG(st->st_mode) || !is_rotated_log_name(c.name)) continue;
    run.add({c.path, c.name, dir_size(c.path).bytes, std::nullopt});
  }
}

}  // namespace

void scan_system_caches(const fs::path& home, const ScanPlaces& places, CategoryRun& run) {
  for (const std::string& folder : places.cache_folders) {
    for (auto& c : list_children(home / folder).children) {
      if (listed(places.cache_skip, c.name)) continue;
      if (!places.cache_links) {
        const auto st = lstat_of(c.path);
        if (!st || S_ISLNK(st->st_mode)) continue;
      }
      run.add({c.path, c.name, dir_size(c.path).bytes, std::nullopt});
    }
  }
  // An application's own cache folder (a Flatpak's, a snap's) is one item named by the
  // application, unless it is a browser's.
  for (const std::string& row : places.app_cache_rows) {
    for (const auto& match : matching_folders(home, row)) {
      const fs::path& folder = match.first;
      const bool browser = std::any_of(places.browser_caches.begin(), places.browser_caches.end(),
                                       [&](const NamedPlace& b) { return path_equal(home / b.path, folder); });
      if (browser) continue;
      run.add({folder, match.second, dir_size(folder).bytes, std::nullopt});
    }
  }
}

void scan_browser_caches(const fs::path& home, const ScanPlaces& places, CategoryRun& run) {
  for (const NamedPlace& b : places.browser_caches) {
    const fs::path p = home / b.path;
    if (!exists_following(p)) continue;
    run.add({p, b.name, dir_size(p).bytes, std::nullopt});
  }
}

void scan_dev_files(const fs::path& home, const ScanPlaces& places, CategoryRun& run) {
  for (const std::string& root : places.dev_roots) {
    const fs::path p = home / root;
    if (!exists_following(p)) continue;
    for (auto& e : scan_root(p).entries) run.add_quiet({e.path, e.name, e.size, std::nullopt});
  }
  // This category announces its items only once every root is measured.
  run.announce_all();
}

void scan_old_logs(const fs::path& home, const ScanPlaces& places, CategoryRun& run) {
  for (const std::string& folder : places.log_folders) {
    for (auto& c : list_children(home / folder).children)
      run.add({c.path, c.name, dir_size(c.path).bytes, std::nullopt});
  }
  // Files only: a folder of logs may be what a running service writes into.
  for (const std::string& folder : places.rotated_log_folders) {
    if (is_real_dir(home / folder)) add_rotated_logs(home / folder, places.rotated_depth, run);
  }
  for (const std::string& file : places.log_files) {
    const fs::path p = home / file;
    const auto st = lstat_of(p);
    if (!st || !S_ISREG(st->st_mode)) continue;
    run.add({p, p.filename().string(), dir_size(p).bytes, std::nullopt});
  }
}

}  // namespace vornix
