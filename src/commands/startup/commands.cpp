#include "commands/startup/commands.hpp"

#include "commands/startup/startup_list.hpp"
#include "commands/startup/startup_switch.hpp"
#include "lib/try.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

Result<Json> list_startup_items_command(const Args&, const AppHandle&) {
  auto home = TRY(home_dir());
  Json out = Json::array();
  for (const auto& item : list_startup_items(home)) out.push_back(to_json(item));
  return out;
}

Result<Json> set_startup_enabled_command(const Args& args, const AppHandle&) {
  auto home = TRY(home_dir());
  auto item = TRY(set_startup_enabled(home, args.str("id"), args.boolean("enabled")));
  return to_json(item);
}

}  // namespace vornix
