#include "commands/simruntime/commands.hpp"

#include "commands/simruntime/sim_runtimes.hpp"
#include "lib/try.hpp"

namespace vornix {

Result<Json> list_sim_runtimes_command(const Args&, const AppHandle&) {
  auto list = TRY(list_sim_runtimes());
  Json out = Json::array();
  for (const auto& r : list) out.push_back(to_json(r));
  return out;
}

Result<Json> delete_sim_runtimes_command(const Args& args, const AppHandle&) {
  auto deleted = TRY(delete_sim_runtimes(args.strings("identifiers")));
  return Json(deleted);
}

}  // namespace vornix
