// The table of every command: name, execution class, worker-failure prefix, arguments, body.
// Commands join the table when they work.
#include "commands/scan/trash_commands.hpp"
#include "commands/stats/system_stats.hpp"
#include "commands/uninstall/commands.hpp"
#include "lib/command.hpp"
#include "tray/open_main.hpp"

namespace vornix {

// Built once on the first call, as a function-local static, whose initialisation C++ makes
// thread-safe; later calls return the same vector.
const std::vector<CommandSpec>& command_table() {
  using A = ArgType;
  // Only the four AsyncWorker rows carry a failure prefix; the Async rows and the single Ui row,
  // open_main, leave it empty. Each argument is a name paired with its type: a string, a string
  // list, a bool or an optional string.
  static const std::vector<CommandSpec> table = {
      {"get_system_stats", Exec::Async, "", {}, get_system_stats_command},
      {"open_main", Exec::Ui, "", {{"view", A::OptString}}, open_main_command},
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
  };
  // The reference stays valid for the rest of the process.
  return table;
}

}  // namespace vornix
