/*
 * Routes the runtime listing and deletion commands to the platform's backend and returns the
 * listed runtimes or the deleted identifiers as JSON.
 */
#include "commands/simruntime/commands.hpp"

#include "base/try.hpp"
#include "commands/simruntime/flatpak_runtimes.hpp"
#include "commands/simruntime/sim_runtimes.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

// The profile chooses here: Xcode's simulator runtimes on macOS, unused Flatpak runtimes on Linux.
Result<Json> list_sim_runtimes_command(const Args&, const AppHandle& app) {
  auto list = app.platform == Platform::Linux
                  ? list_flatpak_runtimes(flatpak_installations(TRY(home_dir()), app.system_root))
                  : TRY(list_sim_runtimes());
  Json out = Json::array();
  for (const auto& r : list) out.push_back(to_json(r));
  return out;
}

Result<Json> delete_sim_runtimes_command(const Args& args, const AppHandle& app) {
  // On Linux deletion goes through flatpak, which checks again that each ref is unused; other
  // platforms use the simulator-runtime deletion.
  if (app.platform == Platform::Linux)
    return Json(TRY(delete_flatpak_runtimes(args.strings("identifiers"),
                                            flatpak_installations(TRY(home_dir()), app.system_root))));
  auto deleted = TRY(delete_sim_runtimes(args.strings("identifiers")));
  return Json(deleted);
}

}  // namespace vornix
