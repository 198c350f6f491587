/*
 * Command handlers for the Applications screen on both platform profiles. Each handler reads its
 * arguments, picks the macOS or Linux code from app.platform, and converts the result to Json.
 * Listing and residue search require the home folder. On Linux, the icon lookups carry on without
 * a home and return null rather than failing. Uninstall uses the Linux package-aware path only
 * when a kind argument is given; otherwise it uses the common Trash batch.
 */
#include "commands/uninstaller/commands.hpp"

#include "base/path_text.hpp"
#include "base/try.hpp"
#include "commands/uninstaller/game_footprint.hpp"
#include "commands/uninstaller/icons.hpp"
#include "commands/uninstaller/inventory.hpp"
#include "commands/uninstaller/linux_icons.hpp"
#include "commands/uninstaller/linux_inventory.hpp"
#include "commands/uninstaller/linux_residues.hpp"
#include "commands/uninstaller/package_removal.hpp"
#include "commands/uninstaller/residues.hpp"
#include "commands/uninstaller/uninstall.hpp"
#include "platform/home_dir.hpp"
#include "platform/workspace.hpp"
#include "safety/caller_path.hpp"

namespace vornix {

// The one place the profile chooses where applications come from.
Result<Json> list_applications_command(const Args& args, const AppHandle& app) {
  // With no home folder the listing fails, on either platform.
  const auto home = TRY(home_dir());
  std::vector<AppEntry> apps =
      app.platform == Platform::Macos
          ? list_applications_in(home, app.system_root)
          : list_linux_applications(linux_application_dirs(home, app.system_root), args.opt_str("locale").value_or(""));
  // Only the Linux list is sorted here. Sorting has to come after the footprints are added,
  // because the sort order depends on them; list_applications_in already returns the macOS list
  // sorted.
  if (app.platform == Platform::Linux) {
    // Steam writes its games' launchers among the user's own entries.
    for (AppEntry& a : apps)
      if (a.kind == kAppUser) add_linux_game_footprint(a, home);
    sort_apps(apps);
  }
  Json out = Json::array();
  for (const auto& a : apps) out.push_back(to_json(a));
  return out;
}

Result<Json> get_app_icon_command(const Args& args, const AppHandle& app) {
  // An icon never fails: a path that names no file exactly has none.
  const auto given = path_from_caller(args.str("appPath"));
  if (!given) return Json(nullptr);
  if (app.platform == Platform::Linux) {
    // Without a home there are only the system's themes to look in.
    const auto home = home_dir();
    return json_or_null(linux_app_icon(linux_application_dirs(home ? *home : "/nonexistent", app.system_root),
                                       given->native()));
  }
  return json_or_null(extract_icon(app, given->native()));
}

Result<Json> get_app_icon_for_client_command(const Args& args, const AppHandle& app) {
  const std::string& client = args.str("client");
  if (app.platform == Platform::Linux) {
    const auto home = home_dir();
    const ApplicationDirs dirs = linux_application_dirs(home ? *home : "/nonexistent", app.system_root);
    // isPath decides whether the client is a desktop entry's path or an application id.
    return json_or_null(args.boolean("isPath") ? linux_app_icon(dirs, client) : linux_app_icon_for_id(dirs, client));
  }
  if (args.boolean("isPath")) return json_or_null(extract_icon(app, client));
  const auto bundle = path_for_bundle_id(client);
  if (!bundle) return Json(nullptr);
  return json_or_null(extract_icon(app, path_text(*bundle)));
}

Result<Json> find_residues_command(const Args& args, const AppHandle& app) {
  const auto home = TRY(home_dir());
  const auto app_path = TRY(path_from_caller(args.str("appPath")));
  // The Linux search also takes the system root and uses the raw native path. The macOS search
  // also matches on the app name.
  const auto found =
      app.platform == Platform::Linux
          ? find_linux_residues(home, app.system_root, args.str("bundleId"), app_path.native())
          : find_residues_in(home, args.str("bundleId"), args.str("appName"), app_path);
  Json out = Json::array();
  for (const auto& r : found) out.push_back(to_json(r));
  return out;
}

namespace {

// An unknown kind text becomes an error that names it; no kind is guessed.
Result<AppKind> kind_arg(const std::string& kind) {
  if (auto k = parse_app_kind(kind)) return *k;
  return Err{"Refused: unknown kind of application: " + kind};
}

}  // namespace

// Passes the parsed kind, the checked path, the bundle id and an optional package ("" when absent)
// to preview_removal. A bad kind or a refused path is returned as an error.
Result<Json> preview_uninstall_command(const Args& args, const AppHandle&) {
  const AppKind kind = TRY(kind_arg(args.str("kind")));
  const auto app_path = TRY(path_from_caller(args.str("appPath")));
  return to_json(TRY(preview_removal(kind, app_path, args.str("bundleId"), args.opt_str("package").value_or(""))));
}

Result<Json> uninstall_app_command(const Args& args, const AppHandle& app) {
  const auto kind = args.opt_str("kind");
  // A Linux call without a kind falls through to the same Trash batch that macOS uses.
  if (app.platform == Platform::Linux && kind) {
    const AppKind k = TRY(kind_arg(*kind));
    const std::string bundle_id = args.opt_str("bundleId").value_or("");
    const std::string package = args.opt_str("package").value_or("");
    return Json(TRY(uninstall_linux_app(args.str("appPath"), args.strings("residuePaths"), k, bundle_id, package)));
  }
  auto moved = TRY(uninstall_app(args.str("appPath"), args.strings("residuePaths"), app.platform));
  return Json(moved);
}

}  // namespace vornix
