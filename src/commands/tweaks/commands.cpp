/*
 * Tweak command handlers: each passes the app's platform to tweak_state and returns the resulting
 * states as JSON.
 */
#include "commands/tweaks/commands.hpp"

#include "base/try.hpp"
#include "commands/tweaks/tweak_state.hpp"

namespace vornix {

Result<Json> list_tweaks_command(const Args&, const AppHandle& app) {
  Json out = Json::array();
  for (const auto& s : list_tweaks(app.platform)) out.push_back(to_json(s));
  return out;
}

Result<Json> set_tweak_command(const Args& args, const AppHandle& app) {
  // TRY returns set_tweak's error as the command's result.
  auto s = TRY(set_tweak(app.platform, args.str("id"), args.boolean("enabled")));
  return to_json(s);
}

}  // namespace vornix
