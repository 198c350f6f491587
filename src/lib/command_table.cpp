// The table of every command: name, execution class, worker-failure prefix, arguments, body.
// Commands join the table when they work.
#include "commands/scan/trash_commands.hpp"
#include "commands/stats/system_stats.hpp"
#include "lib/command.hpp"
#include "tray/open_main.hpp"

namespace vornix {

const std::vector<CommandSpec>& command_table() {
  using A = ArgType;
  static const std::vector<CommandSpec> table = {
      {"get_system_stats", Exec::Async, "", {}, get_system_stats_command},
      {"open_main", Exec::Ui, "", {{"view", A::OptString}}, open_main_command},
      {"trash_paths", Exec::Async, "", {{"paths", A::Strings}}, trash_paths_command},
      {"get_trash_size", Exec::Async, "", {}, get_trash_size_command},
      {"empty_trash", Exec::Async, "", {}, empty_trash_command},
  };
  return table;
}

}  // namespace vornix
