/*
 * Gives the two disk breakdown commands. The get command reads the cache and assembles it with
 * live capacity, without measuring. The refresh walks each category's folders, sums their sizes,
 * stamps the time, saves, broadcasts and returns the same breakdown.
 */
#include "commands/breakdown/commands.hpp"

#include <chrono>

#include "base/saturating.hpp"
#include "base/try.hpp"
#include "commands/breakdown/assemble.hpp"
#include "commands/breakdown/cache.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace {

std::uint64_t now_secs() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  // A clock set before the epoch gives 0 rather than a wrapped value.
  return secs > 0 ? static_cast<std::uint64_t>(secs) : 0;
}

}  // namespace

Result<Json> get_disk_breakdown_command(const Args&, const AppHandle& app) {
  // Without a data directory the error returns early through TRY, and nothing is measured.
  auto path = TRY(cache_path(app));
  return assemble(load_cache(path));
}

Result<Json> refresh_disk_breakdown(const AppHandle& app) {
  auto path = TRY(cache_path(app));
  BreakdownCache cache;
  for (const auto& [key, folders] : category_roots(app.platform, app.system_root)) {
    std::uint64_t bytes = 0;
    // Sizes add up with saturation, so huge folders cap at the maximum instead of wrapping.
    for (const auto& folder : folders) bytes = sat_add(bytes, dir_size(folder).bytes);
    cache.categories.push_back({key, bytes});
  }
  cache.computed_at_secs = now_secs();
  (void)save_cache(path, cache);  // the new figures are returned and announced all the same
  Json breakdown = assemble(cache);
  // Listeners receive the same JSON the caller gets back.
  app.emit("disk-breakdown://updated", breakdown);
  return breakdown;
}

Result<Json> refresh_disk_breakdown_command(const Args&, const AppHandle& app) { return refresh_disk_breakdown(app); }

}  // namespace vornix
