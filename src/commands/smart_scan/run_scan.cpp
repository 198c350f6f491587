/*
 * Runs the smart scan's ten categories one after another on the calling thread, each through a
 * fresh CategoryRun that a rule fills and finalize turns into one entry of the result. The
 * category helper pairs an id with its platform definition and stores the rule's access-denied
 * flag. The plain helper adapts rules that report nothing, so only the Trash rule can set that
 * flag. run_scan_sync resolves the home folder and the platform's places before delegating to
 * run_scan_in, and the command encodes the result as JSON.
 */
#include "commands/smart_scan/run_scan.hpp"

#include "base/try.hpp"
#include "commands/support/full_disk_access.hpp"
#include "platform/home_dir.hpp"

namespace vornix {
namespace fs = std::filesystem;

ScanResult run_scan_in(const AppHandle& app, const fs::path& home, const ScanSources& sources,
                       const ScanPlaces& places) {
  ScanResult result;
  // A probe handed in through sources takes precedence over the system's own check.
  result.full_disk_access = sources.full_disk_access ? sources.full_disk_access() : full_disk_access_granted();

  // Each call pushes one entry, so the order of the calls below is the order of result.categories.
  const auto category = [&](const char* id, auto&& rule) {
    CategoryRun run(app, id);
    const bool denied = rule(run);
    ScanCategoryResult r = finalize(category_def(id, places.platform), run.finish());
    r.access_denied = denied;
    result.categories.push_back(std::move(r));
  };
  // Wraps a rule that returns nothing into one returning false, so its category never reports
  // denied access.
  const auto plain = [](auto&& f) {
    return [f](CategoryRun& run) {
      f(run);
      return false;
    };
  };
  category("system-caches", plain([&](CategoryRun& r) { scan_system_caches(home, places, r); }));
  category("browser-caches", plain([&](CategoryRun& r) { scan_browser_caches(home, places, r); }));
  category("dev-files", plain([&](CategoryRun& r) { scan_dev_files(home, places, r); }));
  // Without apple_devices the category is still listed, only with no items and zero bytes.
  category("xcode-large", plain([&](CategoryRun& r) {
             if (places.apple_devices) scan_xcode_large(home, r);
           }));
  category("ios-backups", plain([&](CategoryRun& r) {
             if (places.apple_devices) scan_ios_backups(home, r);
           }));
  category("app-leftovers", plain([&](CategoryRun& r) { scan_app_leftovers(home, sources, places, r); }));
  category("old-logs", plain([&](CategoryRun& r) { scan_old_logs(home, places, r); }));
  // The clock is read separately for installers and old-downloads, so the two may see a slightly
  // different now.
  category("installers",
           plain([&](CategoryRun& r) { scan_installers(home, places, std::chrono::system_clock::now(), r); }));
  category("old-downloads",
           plain([&](CategoryRun& r) { scan_old_downloads(home, places, std::chrono::system_clock::now(), r); }));
  category("trash", [&](CategoryRun& r) { return scan_trash(home, sources, r); });
  return result;
}

Result<ScanResult> run_scan_sync(const AppHandle& app) {
  auto home = TRY(home_dir());
  return run_scan_in(app, home, ScanSources{}, scan_places(app.platform, home, app.system_root));
}

Result<Json> run_smart_scan_command(const Args&, const AppHandle& app) {
  auto r = TRY(run_scan_sync(app));
  return to_json(r);
}

}  // namespace vornix
