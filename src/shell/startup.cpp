#include "shell/startup.hpp"

#include "shell/command_table.hpp"

namespace vornix {

// The background disk-breakdown refresh is the command itself, started like any other; its
// answer is dropped.
void start_background_work(const AppHandle& app) {
  dispatch(app, "refresh_disk_breakdown", Json::object(), [](Outcome) {});
}

}  // namespace vornix
