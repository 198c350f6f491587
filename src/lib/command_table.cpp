// The table of every command: name, execution class, worker-failure prefix, arguments, body.
// Commands join the table when they work.
#include "commands/maintenance/commands.hpp"
#include "commands/permissions/commands.hpp"
#include "commands/privacy/commands.hpp"
#include "commands/scan/trash_commands.hpp"
#include "commands/simruntime/commands.hpp"
#include "commands/startup/commands.hpp"
#include "commands/stats/system_stats.hpp"
#include "commands/tweaks/commands.hpp"
#include "commands/uninstall/commands.hpp"
#include "lib/command.hpp"
#include "tray/open_main.hpp"

namespace vornix {

const std::vector<CommandSpec>& command_table() {
  using A = ArgType;
  static const std::vector<CommandSpec> table = {
      {"get_system_stats", Exec::Async, "", {}, get_system_stats_command},
      {"open_main", Exec::Ui, "", {{"view", A::OptString}}, open_main_command},
      {"list_tweaks", Exec::AsyncWorker, "Task interrupted: ", {}, list_tweaks_command},
      {"set_tweak", Exec::AsyncWorker, "Task interrupted: ", {{"id", A::String}, {"enabled", A::Bool}}, set_tweak_command},
      {"trash_paths", Exec::Async, "", {{"paths", A::Strings}}, trash_paths_command},
      {"get_trash_size", Exec::Async, "", {}, get_trash_size_command},
      {"empty_trash", Exec::Async, "", {}, empty_trash_command},
      {"list_applications", Exec::AsyncWorker, "Failed to list applications: ", {}, list_applications_command},
      {"get_app_icon", Exec::AsyncWorker, "Failed to extract icon: ", {{"appPath", A::String}}, get_app_icon_command},
      {"get_app_icon_for_client", Exec::AsyncWorker, "Failed to extract icon: ",
       {{"client", A::String}, {"isPath", A::Bool}}, get_app_icon_for_client_command},
      {"find_residues", Exec::AsyncWorker, "Failed to find residues: ",
       {{"bundleId", A::String}, {"appName", A::String}, {"appPath", A::String}}, find_residues_command},
      {"uninstall_app", Exec::Async, "", {{"appPath", A::String}, {"residuePaths", A::Strings}}, uninstall_app_command},
      {"purge_ram", Exec::AsyncWorker, "Task interrupted: ", {}, purge_ram_command},
      {"reclaim_memory", Exec::AsyncWorker, "Task failed: ", {}, reclaim_memory_command},
      {"flush_dns", Exec::AsyncWorker, "Task interrupted: ", {}, flush_dns_command},
      {"reindex_spotlight", Exec::AsyncWorker, "Task interrupted: ", {}, reindex_spotlight_command},
      {"list_browser_data", Exec::AsyncWorker, "privacy scan task panicked: ", {}, list_browser_data_command},
      {"list_startup_items", Exec::AsyncWorker, "Task interrupted: ", {}, list_startup_items_command},
      {"set_startup_enabled", Exec::AsyncWorker, "Task interrupted: ", {{"id", A::String}, {"enabled", A::Bool}},
       set_startup_enabled_command},
      {"list_app_permissions", Exec::AsyncWorker, "permissions scan task panicked: ", {}, list_app_permissions_command},
      {"reset_permission", Exec::AsyncWorker, "revoke task panicked: ", {{"category", A::String}, {"client", A::String}},
       reset_permission_command},
      {"list_sim_runtimes", Exec::AsyncWorker, "Runtime list task failed: ", {}, list_sim_runtimes_command},
      {"delete_sim_runtimes", Exec::AsyncWorker, "Runtime delete task failed: ", {{"identifiers", A::Strings}},
       delete_sim_runtimes_command},
  };
  return table;
}

}  // namespace vornix
