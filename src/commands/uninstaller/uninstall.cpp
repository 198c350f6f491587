/*
 * Uninstalls an application either by moving it and its leftovers to the Trash in one batch or, on
 * Linux, by having its package system remove it before the leftovers are trashed.
 */
#include "commands/uninstaller/uninstall.hpp"

#include "base/try.hpp"
#include "safety/caller_path.hpp"
#include "safety/trash.hpp"

namespace vornix {

Result<std::vector<std::string>> uninstall_app(const std::string& app_path, const std::vector<std::string>& residue_paths,
                                               Platform platform) {
  std::vector<std::string> all;
  all.reserve(residue_paths.size() + 1);
  all.push_back(app_path);
  all.insert(all.end(), residue_paths.begin(), residue_paths.end());
  // Any path that cannot be converted fails the call before anything moves.
  std::vector<std::filesystem::path> paths = TRY(to_paths(all));
  return move_to_trash(paths, platform);
}

Result<std::vector<std::string>> uninstall_linux_app(const std::string& app_path,
                                                     const std::vector<std::string>& residue_paths, AppKind kind,
                                                     const std::string& bundle_id, const std::string& package) {
  if (kind == AppKind::Local)
    return Err{"Refused: no package system owns this application, so Vornix cannot remove it: " + app_path};
  if (!is_package_kind(kind)) return uninstall_app(app_path, residue_paths, Platform::Linux);
  const std::filesystem::path app = TRY(path_from_caller(app_path));
  const std::string target = TRY(package_target(kind, app, bundle_id, package));
  const PathList residues = TRY(to_paths(residue_paths));
  // Checked first, so a leftover the Trash would refuse stops everything while the package is
  // still installed.
  if (auto refused = cleanup_refusal(residues, Platform::Linux)) return Err{*refused};
  if (auto failed = remove_package(kind, target)) return Err{*failed};
  // Only the leftovers move: the application itself went with its package.
  return move_to_trash(residues, Platform::Linux);
}

}  // namespace vornix
