// The table of every command: name, execution class, worker-failure prefix, arguments, body.
// Commands join the table when they work.
#include "commands/reclaimed/commands.hpp"
#include "commands/scan/run_scan.hpp"
#include "commands/scan/trash_commands.hpp"
#include "commands/support/commands.hpp"
#include "lib/command.hpp"
#include "tray/open_main.hpp"

namespace vornix {

const std::vector<CommandSpec>& command_table() {
  using A = ArgType;
  static const std::vector<CommandSpec> table = {
      {"open_main", Exec::Ui, "", {{"view", A::OptString}}, open_main_command},
      {"get_cleaned_stats", Exec::Async, "", {}, get_cleaned_stats_command},
      {"record_cleaned", Exec::Async, "", {{"bytes", A::U64}, {"items", A::U64}}, record_cleaned_command},
      {"run_smart_scan", Exec::AsyncWorker, "Scan task failed: ", {}, run_smart_scan_command},
      {"trash_paths", Exec::Async, "", {{"paths", A::Strings}}, trash_paths_command},
      {"get_trash_size", Exec::Async, "", {}, get_trash_size_command},
      {"empty_trash", Exec::Async, "", {}, empty_trash_command},
      {"get_diagnostics", Exec::Async, "", {}, get_diagnostics_command},
      {"open_external", Exec::Async, "", {{"url", A::String}}, open_external_command},
      {"has_full_disk_access", Exec::Async, "", {}, has_full_disk_access_command},
      {"open_fda_settings", Exec::Async, "", {}, open_fda_settings_command},
      {"open_settings_pane", Exec::Async, "", {{"pane", A::String}}, open_settings_pane_command},
  };
  return table;
}

}  // namespace vornix
