/*
 * Two command handlers that look up the home folder first and then pick the startup source by
 * platform: Macos uses the bundle-based listing and switch, and every other platform uses the
 * Linux places built from home and the app's system_root. A failing home lookup or switch comes
 * back as the error through TRY, and each success is returned as JSON.
 */
#include "commands/startup/commands.hpp"

#include "base/try.hpp"
#include "commands/startup/linux_startup_list.hpp"
#include "commands/startup/linux_startup_switch.hpp"
#include "commands/startup/startup_list.hpp"
#include "commands/startup/startup_switch.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

// The one place the profile chooses where startup items come from.
Result<Json> list_startup_items_command(const Args&, const AppHandle& app) {
  auto home = TRY(home_dir());
  // Any platform value other than Macos takes the Linux branch.
  const std::vector<StartupItem> items = app.platform == Platform::Macos
                                             ? list_startup_items(home)
                                             : list_linux_startup_items(linux_startup_places(home, app.system_root));
  Json out = Json::array();
  for (const auto& item : items) out.push_back(to_json(item));
  return out;
}

Result<Json> set_startup_enabled_command(const Args& args, const AppHandle& app) {
  auto home = TRY(home_dir());
  const std::string& id = args.str("id");
  const bool enabled = args.boolean("enabled");
  // The item handed back by the switch is what the caller receives as JSON, so the reply shows the
  // state after switching.
  auto item = TRY(app.platform == Platform::Macos
                      ? set_startup_enabled(home, id, enabled)
                      : set_linux_startup_enabled(linux_startup_places(home, app.system_root), home, id, enabled));
  return to_json(item);
}

}  // namespace vornix
