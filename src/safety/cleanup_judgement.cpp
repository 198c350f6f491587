// The cleanup rule's judgement of a resolved path: inside one of the cleanable folders of the
// home directory (never the folder itself), a whole cleanable item, or an application bundle in
// an application folder.
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/path_text.hpp"
#include "platform/file_status.hpp"
#include "safety/policy.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

bool is_app_bundle_in_app_folder(const fs::path& path, const fs::path& home, const SafetyTables& t) {
  if (t.bundle_suffix.empty() || !path.has_parent_path()) return false;
  const std::string last = path.filename().native();
  const std::string& suffix = t.bundle_suffix;
  if (last == "." || last == ".." || last.empty()) return false;
  if (!is_valid_utf8(last) || last.size() < suffix.size() ||
      last.compare(last.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  bool in_folder = false;
  for (const std::string& folder : t.bundle_folders) {
    const fs::path f = folder.rfind("~/", 0) == 0 ? home / folder.substr(2) : fs::path(folder);
    in_folder = in_folder || match_row(path.parent_path(), "/", f.native(), false).has_value();
  }
  if (!in_folder) return false;
  if (!t.bundle_is_file) return true;
  struct stat st {};
  return file_status(path, Follow::yes, st) == 0 && S_ISREG(st.st_mode);
}

bool has_parent_step(const fs::path& path) {
  for (const auto& c : path)
    if (c.native() == "..") return true;
  return false;
}

// The whole item that `path` is or lies in, with the folder holding it.
std::optional<fs::path> whole_item_of(const fs::path& path, const fs::path& home, const SafetyTables& t) {
  for (const std::string& row : t.whole_items)
    if (auto item = match_row(path, home, row, true)) return item;
  return std::nullopt;
}

bool is_exact_item(const fs::path& path, const fs::path& home, const SafetyTables& t) {
  for (const std::string& row : t.exact_items)
    if (match_row(path, home, row, false)) return true;
  return false;
}

}  // namespace

std::optional<std::string> is_path_allowed(const fs::path& path, const fs::path& home, const SafetyTables& tables) {
  if (auto refused = blocklist_check(path, home, tables)) return refused;
  const std::string text = path_text(path);
  // Comparisons are by components, so a ".." could walk out of a cleanable folder while still
  // matching it; resolved paths never have one.
  if (has_parent_step(path)) return "Refused: path is not within any whitelisted location: " + text;
  for (const std::string& root : tables.whitelist_roots) {
    if (match_row(path, home, root, false))
      return "Refused: path is a whitelist root folder itself, not its contents (" +
             std::string(!root.empty() && root.front() == '/' ? "" : "~/") + root + "): " + text;
  }
  if (is_app_bundle_in_app_folder(path, home, tables)) return std::nullopt;
  if (whole_item_of(path, home, tables)) return std::nullopt;
  if (is_exact_item(path, home, tables)) return std::nullopt;
  for (const std::string& root : tables.whitelist_roots) {
    if (match_row(path, home, root, true)) return std::nullopt;
  }
  return "Refused: path is not within any whitelisted location: " + text;
}

std::optional<fs::path> cleanup_region(const fs::path& path, const fs::path& home, const SafetyTables& tables) {
  if (is_path_allowed(path, home, tables)) return std::nullopt;
  if (is_app_bundle_in_app_folder(path, home, tables)) return path.parent_path();
  if (auto item = whole_item_of(path, home, tables)) return path_equal(*item, path) ? item->parent_path() : *item;
  if (is_exact_item(path, home, tables)) return path.parent_path();
  for (const std::string& root : tables.whitelist_roots) {
    if (auto r = match_row(path, home, root, true)) return *r;
  }
  return std::nullopt;
}

}  // namespace vornix
