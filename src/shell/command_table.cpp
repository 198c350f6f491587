// The table of every command: name, execution class, worker-failure prefix, arguments, body.
// Commands join the table when they work.
#include "shell/command_table.hpp"

#include <future>
#include <memory>

#include "commands/breakdown/commands.hpp"
#include "commands/duplicates/commands.hpp"
#include "commands/maintenance/commands.hpp"
#include "commands/permissions/commands.hpp"
#include "commands/privacy/commands.hpp"
#include "commands/reclaimed/commands.hpp"
#include "commands/simruntime/commands.hpp"
#include "commands/smart_scan/run_scan.hpp"
#include "commands/smart_scan/trash_commands.hpp"
#include "commands/space_lens/commands.hpp"
#include "commands/startup/commands.hpp"
#include "commands/stats/system_stats.hpp"
#include "commands/support/commands.hpp"
#include "commands/tweaks/commands.hpp"
#include "commands/uninstaller/commands.hpp"
#include "shell/plugins.hpp"
#include "tray/open_main.hpp"

namespace vornix {

// The table is built once, on the first call; C++ makes the initialisation of a function-local
// static thread-safe. Entry order sets the order of the command list and breaks ties between
// suggestions.
const std::vector<CommandSpec>& command_table() {
  using A = ArgType;
  // Each entry gives the name, execution class, prefix text, arguments as key and type, and
  // handler. In every entry here, AsyncWorker commands carry a non-empty prefix and the others an
  // empty one.
  static const std::vector<CommandSpec> table = {
      {"get_system_stats", Exec::Async, "", {}, get_system_stats_command},
      {"get_disk_breakdown", Exec::Async, "", {}, get_disk_breakdown_command},
      {"refresh_disk_breakdown", Exec::AsyncWorker, "Analyse interrompue : ", {}, refresh_disk_breakdown_command},
      {"open_main", Exec::Ui, "", {{"view", A::OptString}}, open_main_command},
      {"list_tweaks", Exec::AsyncWorker, "Task interrupted: ", {}, list_tweaks_command},
      {"set_tweak", Exec::AsyncWorker, "Task interrupted: ", {{"id", A::String}, {"enabled", A::Bool}}, set_tweak_command},
      {"get_cleaned_stats", Exec::Async, "", {}, get_cleaned_stats_command},
      {"record_cleaned", Exec::Async, "", {{"bytes", A::U64}, {"items", A::U64}}, record_cleaned_command},
      {"run_smart_scan", Exec::AsyncWorker, "Scan task failed: ", {}, run_smart_scan_command},
      {"trash_paths", Exec::Async, "", {{"paths", A::Strings}}, trash_paths_command},
      {"get_trash_size", Exec::Async, "", {}, get_trash_size_command},
      {"empty_trash", Exec::Async, "", {}, empty_trash_command},
      {"restore_last_trashed", Exec::Async, "", {}, restore_last_trashed_command},
      {"list_applications", Exec::AsyncWorker, "Failed to list applications: ", {{"locale", A::OptString}},
       list_applications_command},
      {"get_app_icon", Exec::AsyncWorker, "Failed to extract icon: ", {{"appPath", A::String}}, get_app_icon_command},
      {"get_app_icon_for_client", Exec::AsyncWorker, "Failed to extract icon: ",
       {{"client", A::String}, {"isPath", A::Bool}}, get_app_icon_for_client_command},
      {"find_residues", Exec::AsyncWorker, "Failed to find residues: ",
       {{"bundleId", A::String}, {"appName", A::String}, {"appPath", A::String}}, find_residues_command},
      {"preview_uninstall", Exec::AsyncWorker, "Failed to preview the removal: ",
       {{"appPath", A::String}, {"kind", A::String}, {"bundleId", A::String}, {"package", A::OptString}},
       preview_uninstall_command},
      {"uninstall_app", Exec::Async, "",
       {{"appPath", A::String},
        {"residuePaths", A::Strings},
        {"kind", A::OptString},
        {"bundleId", A::OptString},
        {"package", A::OptString}},
       uninstall_app_command},
      {"scan_disk_usage", Exec::AsyncWorker, "Disk scan task failed: ", {{"root", A::OptString}},
       scan_disk_usage_command},
      {"cancel_disk_scan", Exec::Async, "", {}, cancel_disk_scan_command},
      {"trash_lens_paths", Exec::Async, "", {{"paths", A::Strings}}, trash_lens_paths_command},
      {"reveal_in_finder", Exec::Async, "", {{"path", A::String}}, reveal_in_finder_command},
      {"purge_ram", Exec::AsyncWorker, "Task interrupted: ", {}, purge_ram_command},
      {"reclaim_memory", Exec::AsyncWorker, "Task failed: ", {}, reclaim_memory_command},
      {"flush_dns", Exec::AsyncWorker, "Task interrupted: ", {}, flush_dns_command},
      {"reindex_spotlight", Exec::AsyncWorker, "Task interrupted: ", {}, reindex_spotlight_command},
      {"rebuild_font_cache", Exec::AsyncWorker, "Task interrupted: ", {}, rebuild_font_cache_command},
      {"refresh_app_menu", Exec::AsyncWorker, "Task interrupted: ", {}, refresh_app_menu_command},
      {"list_browser_data", Exec::AsyncWorker, "privacy scan task panicked: ", {}, list_browser_data_command},
      {"scan_duplicates", Exec::AsyncWorker, "The duplicate scan was interrupted: ",
       {{"root", A::OptString}, {"minBytes", A::OptU64}, {"excludes", A::OptStrings}}, scan_duplicates_command},
      {"trash_selected", Exec::Async, "", {{"paths", A::Strings}}, trash_selected_command},
      {"list_startup_items", Exec::AsyncWorker, "Task interrupted: ", {}, list_startup_items_command},
      {"set_startup_enabled", Exec::AsyncWorker, "Task interrupted: ", {{"id", A::String}, {"enabled", A::Bool}},
       set_startup_enabled_command},
      {"get_diagnostics", Exec::Async, "", {}, get_diagnostics_command},
      {"open_external", Exec::Async, "", {{"url", A::String}}, open_external_command},
      {"has_full_disk_access", Exec::Async, "", {}, has_full_disk_access_command},
      {"open_fda_settings", Exec::Async, "", {}, open_fda_settings_command},
      {"open_settings_pane", Exec::Async, "", {{"pane", A::String}}, open_settings_pane_command},
      {"list_app_permissions", Exec::AsyncWorker, "permissions scan task panicked: ", {}, list_app_permissions_command},
      {"reset_permission", Exec::AsyncWorker, "revoke task panicked: ", {{"category", A::String}, {"client", A::String}},
       reset_permission_command},
      {"list_sim_runtimes", Exec::AsyncWorker, "Runtime list task failed: ", {}, list_sim_runtimes_command},
      {"delete_sim_runtimes", Exec::AsyncWorker, "Runtime delete task failed: ", {{"identifiers", A::Strings}},
       delete_sim_runtimes_command},
  };
  return table;
}

// The registry is a copy made on the first call: the commands come first, then the plug-in calls.
// Each command keeps its command_table index.
const std::vector<CommandSpec>& command_registry() {
  static const std::vector<CommandSpec> all = [] {
    std::vector<CommandSpec> r = command_table();
    const auto& plugins = plugin_table();
    r.insert(r.end(), plugins.begin(), plugins.end());
    return r;
  }();
  return all;
}

// This searches the whole registry, so plug-in calls are found too, while the command list and
// suggestions read command_table only.
const CommandSpec* find_command(std::string_view name) { return find_command_in(command_registry(), name); }

bool dispatch(const AppHandle& app, std::string_view name, const Json& args, Responder respond) {
  return dispatch_in(command_registry(), app, name, args, std::move(respond));
}

// The promise is held by a shared_ptr so that the responder keeps it alive on whichever thread
// calls it, before or after dispatch returns.
std::optional<Outcome> invoke_and_wait(const AppHandle& app, std::string_view name, const Json& args) {
  auto promise = std::make_shared<std::promise<Outcome>>();
  auto fut = promise->get_future();
  // A declined request never calls the responder, so the future would never become ready; nullopt
  // is returned before waiting.
  if (!dispatch(app, name, args, [promise](Outcome o) { promise->set_value(std::move(o)); })) return std::nullopt;
  // Blocks until the responder has run; dispatch promises it runs exactly once, so set_value is
  // called once.
  return fut.get();
}

}  // namespace vornix
