// The table of every command: name, execution class, worker-failure prefix, arguments, body.
// Commands join the table when they work.
#include "commands/stats/system_stats.hpp"
#include "lib/command.hpp"
#include "tray/open_main.hpp"

namespace vornix {

const std::vector<CommandSpec>& command_table() {
  using A = ArgType;
  static const std::vector<CommandSpec> table = {
      {"get_system_stats", Exec::Async, "", {}, get_system_stats_command},
      {"open_main", Exec::Ui, "", {{"view", A::OptString}}, open_main_command},
  };
  return table;
}

}  // namespace vornix
