/*
 * Routes the permission commands by platform. Linux reads the desktop's permission store and
 * Flatpak data under the home folder and system root; macOS reads the privacy databases and uses
 * the reset tool. Both listings go out as a JSON array of records.
 */
#include "commands/permissions/commands.hpp"

#include "base/try.hpp"
#include "commands/permissions/app_permissions.hpp"
#include "commands/permissions/linux_permissions.hpp"
#include "commands/support/full_disk_access.hpp"
#include "platform/home_dir.hpp"
#include "platform/tccutil.hpp"
#include "platform/workspace.hpp"

namespace vornix {
namespace {

Json as_json(const std::vector<AppPermissions>& apps) {
  Json out = Json::array();
  for (const auto& a : apps) out.push_back(to_json(a));
  return out;
}

}  // namespace

// The profile chooses the sources here: the privacy databases on macOS, the desktop's permission
// store and the Flatpak installations on Linux.
Result<Json> list_app_permissions_command(const Args&, const AppHandle& app) {
  // TRY returns early with the error of the home folder lookup or of the collection.
  if (app.platform == Platform::Linux)
    return as_json(TRY(collect_linux_permissions(linux_permission_sources(TRY(home_dir()), app.system_root))));
  return as_json(TRY(collect_permissions(full_disk_access_granted(), default_tcc_sources(), path_for_bundle_id)));
}

Result<Json> reset_permission_command(const Args& args, const AppHandle& app) {
  if (app.platform == Platform::Linux) {
    TRY(reset_linux_permission(args.str("category"), args.str("client"),
                               linux_permission_sources(TRY(home_dir()), app.system_root)));
    // A successful reset answers with JSON null on either platform.
    return Json(nullptr);
  }
  // On macOS, the reset tool is the program the platform layer names.
  TRY(reset_sync(args.str("category"), args.str("client"), default_tcc_sources(), tccutil_program()));
  return Json(nullptr);
}

}  // namespace vornix
