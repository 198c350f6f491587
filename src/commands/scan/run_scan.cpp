/*
 * Runs the smart scan: each category rule, called in a fixed order, fills its own CategoryRun,
 * which is finished into a result that also records whether access was denied. The
 * full-disk-access flag comes from the injected sources when they provide a check, else from the
 * system.
 */
#include "commands/scan/run_scan.hpp"

#include "commands/support/full_disk_access.hpp"
#include "lib/try.hpp"
#include "platform/home_dir.hpp"

namespace vornix {
namespace fs = std::filesystem;

ScanResult run_scan_in(const AppHandle& app, const fs::path& home, const ScanSources& sources) {
  ScanResult result;
  result.full_disk_access = sources.full_disk_access ? sources.full_disk_access() : full_disk_access_granted();

  // Each category gets a fresh run, and the rule's returned flag is set as access_denied after
  // finalize; categories appear in the result in the order of the calls below.
  const auto category = [&](const char* id, auto&& rule) {
    CategoryRun run(app, id);
    const bool denied = rule(run);
    ScanCategoryResult r = finalize(category_def(id), run.finish());
    r.access_denied = denied;
    result.categories.push_back(std::move(r));
  };
  // Adapts a rule that cannot report denied access to the bool-returning shape, always answering
  // false.
  const auto plain = [](auto&& f) {
    return [f](CategoryRun& run) {
      f(run);
      return false;
    };
  };
  category("system-caches", plain([&](CategoryRun& r) { scan_system_caches(home, r); }));
  category("browser-caches", plain([&](CategoryRun& r) { scan_browser_caches(home, r); }));
  category("dev-files", plain([&](CategoryRun& r) { scan_dev_files(home, r); }));
  category("xcode-large", plain([&](CategoryRun& r) { scan_xcode_large(home, r); }));
  category("ios-backups", plain([&](CategoryRun& r) { scan_ios_backups(home, r); }));
  category("app-leftovers", plain([&](CategoryRun& r) { scan_app_leftovers(home, sources, r); }));
  category("old-logs", plain([&](CategoryRun& r) { scan_old_logs(home, r); }));
  // The clock is read when each date-based rule starts, not once for the whole scan.
  category("installers", plain([&](CategoryRun& r) { scan_installers(home, std::chrono::system_clock::now(), r); }));
  category("old-downloads",
           plain([&](CategoryRun& r) { scan_old_downloads(home, std::chrono::system_clock::now(), r); }));
  // Only the trash rule can report denied access, which it takes from listing the home Trash.
  category("trash", [&](CategoryRun& r) { return scan_trash(home, sources, r); });
  return result;
}

Result<ScanResult> run_scan_sync(const AppHandle& app) {
  auto home = TRY(home_dir());
  return run_scan_in(app, home, ScanSources{});
}

Result<Json> run_smart_scan_command(const Args&, const AppHandle& app) {
  auto r = TRY(run_scan_sync(app));
  return to_json(r);
}

}  // namespace vornix
