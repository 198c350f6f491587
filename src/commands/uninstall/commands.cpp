/*
 * Command handlers for the macOS Applications screen. Each handler reads its arguments, calls the
 * inventory, icon, residue or uninstall code, and turns the result into Json. Listing and residue
 * search fail when the home folder cannot be found. The icon lookups return null instead of
 * failing.
 */
#include "commands/uninstall/commands.hpp"

#include "commands/uninstall/icons.hpp"
#include "commands/uninstall/inventory.hpp"
#include "commands/uninstall/residues.hpp"
#include "commands/uninstall/uninstall.hpp"
#include "lib/path_text.hpp"
#include "lib/try.hpp"
#include "platform/workspace.hpp"
#include "platform/home_dir.hpp"
#include "safety/caller_path.hpp"

namespace vornix {

Result<Json> list_applications_command(const Args&, const AppHandle& app) {
  const auto home = TRY(home_dir());
  Json out = Json::array();
  for (const auto& a : list_applications_in(home, app.system_root)) out.push_back(to_json(a));
  return out;
}

Result<Json> get_app_icon_command(const Args& args, const AppHandle& app) {
  // An icon never fails: a path that names no bundle exactly has none.
  const auto bundle = path_from_caller(args.str("appPath"));
  // A caller path that path_from_caller refuses yields null here, not an error.
  if (!bundle) return Json(nullptr);
  return json_or_null(extract_icon(app, bundle->native()));
}

Result<Json> get_app_icon_for_client_command(const Args& args, const AppHandle& app) {
  const std::string& client = args.str("client");
  if (args.boolean("isPath")) return json_or_null(extract_icon(app, client));
  // If the bundle id resolves to no path, the result is null rather than an error.
  const auto bundle = path_for_bundle_id(client);
  if (!bundle) return Json(nullptr);
  return json_or_null(extract_icon(app, path_text(*bundle)));
}

Result<Json> find_residues_command(const Args& args, const AppHandle&) {
  const auto home = TRY(home_dir());
  // Unlike the icon lookups, a refused app path is an error here, because residues are searched
  // for around that path.
  const auto app_path = TRY(path_from_caller(args.str("appPath")));
  Json out = Json::array();
  for (const auto& r : find_residues_in(home, args.str("bundleId"), args.str("appName"), app_path))
    out.push_back(to_json(r));
  return out;
}

Result<Json> uninstall_app_command(const Args& args, const AppHandle& app) {
  // The raw texts go on unchanged; uninstall_app turns them into checked paths.
  auto moved = TRY(uninstall_app(args.str("appPath"), args.strings("residuePaths"), app.platform));
  return Json(moved);
}

}  // namespace vornix
