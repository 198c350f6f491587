/*
 * Reads, writes and locates the disk breakdown cache file, and lists the folders each category
 * measures. Loading is lenient: a file that is missing, unreadable or malformed in any entry reads
 * as the empty cache. Saving makes the folder private and then writes the whole JSON text through
 * write_file_atomic. category_roots builds fixed macOS paths or Linux paths from the user's folder
 * settings.
 */
#include "commands/breakdown/cache.hpp"

#include "platform/app_data.hpp"
#include "platform/atomic_file.hpp"
#include "platform/bounded_read.hpp"
#include "platform/home_dir.hpp"
#include "platform/user_dirs.hpp"

namespace vornix {
namespace {

// Parses without exceptions. Any entry lacking a string "key" or an unsigned "bytes", or a
// "computedAtSecs" that is neither null nor unsigned, rejects the whole file; a negative number is
// not unsigned here.
std::optional<BreakdownCache> parse_cache(const std::string& text) {
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  const auto cats = j.find("categories");
  if (cats == j.end() || !cats->is_array()) return std::nullopt;
  BreakdownCache cache;
  for (const auto& c : *cats) {
    if (!c.is_object()) return std::nullopt;
    const auto key = c.find("key");
    const auto bytes = c.find("bytes");
    if (key == c.end() || !key->is_string() || bytes == c.end() || !bytes->is_number_unsigned()) return std::nullopt;
    cache.categories.push_back({key->get<std::string>(), bytes->get<std::uint64_t>()});
  }
  const auto at = j.find("computedAtSecs");
  // An absent or null timestamp leaves `computed_at_secs` empty.
  if (at != j.end() && !at->is_null()) {
    if (!at->is_number_unsigned()) return std::nullopt;
    cache.computed_at_secs = at->get<std::uint64_t>();
  }
  return cache;
}

}  // namespace

// The handle is unused; the path depends only on the application data folder.
Result<std::filesystem::path> cache_path(const AppHandle&) {
  auto dir = app_data_dir();
  if (!dir) return Err{"Data directory not found: " + dir.error()};
  return *dir / "disk_breakdown.json";
}

BreakdownCache load_cache(const std::filesystem::path& path) {
  auto text = read_bounded(path);
  // A read failure yields the empty cache, without categories or timestamp.
  if (!text) return {};
  return parse_cache(*text).value_or(BreakdownCache{});
}

Status save_cache(const std::filesystem::path& path, const BreakdownCache& cache) {
  if (Status made = make_private_folder(path.parent_path()); !made) return made;
  return write_file_atomic(path, to_json(cache).dump());
}

std::vector<BreakdownRoot> category_roots(Platform platform, const std::filesystem::path& system_root) {
  std::filesystem::path home;
  // When home_dir fails `home` stays empty, and `home / "Documents"` becomes the relative path
  // "Documents".
  if (auto h = home_dir()) home = *h;
  // macOS uses fixed folders and the system-wide /Applications, not `system_root`.
  if (platform == Platform::Macos)
    return {{"documents", {home / "Documents"}}, {"desktop", {home / "Desktop"}},
            {"downloads", {home / "Downloads"}}, {"movies", {home / "Movies"}},
            {"music", {home / "Music"}},         {"pictures", {home / "Pictures"}},
            {"applications", {"/Applications"}}};
  // The user's folder settings are read only when a home is known.
  const UserDirs dirs = home.empty() ? UserDirs{} : read_user_dirs(home);
  const auto user = [&](UserDir d) { return std::vector<std::filesystem::path>{user_dir(dirs, d, home)}; };
  return {{"documents", user(UserDir::Documents)},
          {"desktop", user(UserDir::Desktop)},
          {"downloads", user(UserDir::Download)},
          {"movies", user(UserDir::Videos)},
          {"music", user(UserDir::Music)},
          {"pictures", user(UserDir::Pictures)},
          {"applications",
           {home / "Applications", home / ".local/share/flatpak", system_root / "var/lib/flatpak"}}};
}

Json to_json(const CategorySize& c) {
  Json j;
  j["key"] = c.key;
  j["bytes"] = c.bytes;
  return j;
}

Json to_json(const BreakdownCache& c) {
  Json cats = Json::array();
  for (const auto& x : c.categories) cats.push_back(to_json(x));
  Json j;
  j["categories"] = std::move(cats);
  j["computedAtSecs"] = json_or_null(c.computed_at_secs);
  return j;
}

}  // namespace vornix
