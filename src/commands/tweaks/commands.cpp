#include "commands/tweaks/commands.hpp"

#include "commands/tweaks/tweak_state.hpp"
#include "lib/try.hpp"

namespace vornix {

Result<Json> list_tweaks_command(const Args&, const AppHandle&) {
  Json out = Json::array();
  for (const auto& s : list_tweaks()) out.push_back(to_json(s));
  return out;
}

Result<Json> set_tweak_command(const Args& args, const AppHandle&) {
  auto s = TRY(set_tweak(args.str("id"), args.boolean("enabled")));
  return to_json(s);
}

}  // namespace vornix
