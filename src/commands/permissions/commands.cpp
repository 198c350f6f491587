#include "commands/permissions/commands.hpp"

#include "commands/permissions/app_permissions.hpp"
#include "commands/support/full_disk_access.hpp"
#include "lib/try.hpp"
#include "platform/tccutil.hpp"
#include "platform/workspace.hpp"

namespace vornix {

Result<Json> list_app_permissions_command(const Args&, const AppHandle&) {
  auto apps = TRY(collect_permissions(full_disk_access_granted(), default_tcc_sources(), path_for_bundle_id));
  Json out = Json::array();
  for (const auto& a : apps) out.push_back(to_json(a));
  return out;
}

Result<Json> reset_permission_command(const Args& args, const AppHandle&) {
  TRY(reset_sync(args.str("category"), args.str("client"), default_tcc_sources(), tccutil_program()));
  return Json(nullptr);
}

}  // namespace vornix
