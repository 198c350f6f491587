/*
 * Exposes the maintenance actions as commands. Each one picks the macOS or Linux implementation
 * from the app's platform and returns its message as JSON. Font cache rebuild and app menu refresh
 * refuse on macOS before doing anything.
 */
#include "commands/maintenance/commands.hpp"

#include "base/try.hpp"
#include "commands/maintenance/admin_script.hpp"
#include "commands/maintenance/linux_actions.hpp"
#include "commands/maintenance/reclaim_memory.hpp"
#include "platform/home_dir.hpp"
#include "platform/process_names.hpp"

namespace vornix {
namespace {

Result<Json> as_json(Result<std::string> r) {
  // An error passes through unchanged, and a success message becomes a JSON string.
  return Json(TRY(std::move(r)));
}

// The two actions macOS has no counterpart for.
Result<Json> linux_only(const AppHandle& app) {
  if (app.platform == Platform::Macos) return Err{std::string("This action is available on Linux only.")};
  // This null is never returned to the caller; it only lets TRY continue.
  return Json(nullptr);
}

}  // namespace

// The profile chooses each action's tools here, in one place.
Result<Json> purge_ram_command(const Args&, const AppHandle& app) {
  return as_json(app.platform == Platform::Macos ? purge_ram() : linux_purge_ram());
}
// No platform check here: the same call serves every platform.
Result<Json> reclaim_memory_command(const Args&, const AppHandle&) { return Json(reclaim_memory()); }
Result<Json> flush_dns_command(const Args&, const AppHandle& app) {
  // On Linux the running process names are read first and passed in.
  return as_json(app.platform == Platform::Macos ? flush_dns() : linux_flush_dns(running_process_names()));
}
Result<Json> reindex_spotlight_command(const Args&, const AppHandle& app) {
  return as_json(app.platform == Platform::Macos ? reindex_spotlight() : linux_reindex_search());
}
Result<Json> rebuild_font_cache_command(const Args&, const AppHandle& app) {
  TRY(linux_only(app));
  return as_json(rebuild_font_cache());
}
Result<Json> refresh_app_menu_command(const Args&, const AppHandle& app) {
  TRY(linux_only(app));
  // home_dir is resolved before refresh_app_menu runs. If it fails, its error is returned and
  // nothing is refreshed.
  return as_json(refresh_app_menu(TRY(home_dir())));
}

}  // namespace vornix
