/*
 * Answers the browser-data listing command: it finds the home folder, measures the platform
 * profile's browsers against one process snapshot, and returns each browser as JSON.
 */
#include "commands/privacy/commands.hpp"

#include "base/try.hpp"
#include "commands/privacy/browser_data.hpp"
#include "platform/home_dir.hpp"
#include "platform/process_names.hpp"

namespace vornix {

Result<Json> list_browser_data_command(const Args&, const AppHandle& app) {
  auto home = TRY(home_dir());
  Json out = Json::array();
  for (const auto& b : collect_browser_data(home, privacy_places(app.platform), running_process_names()))
    out.push_back(to_json(b));
  return out;
}

}  // namespace vornix
