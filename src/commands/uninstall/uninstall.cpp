/*
 * Puts the bundle ahead of its leftovers in a single list, checks every text as a path, and hands
 * the list to the Trash as one batch.
 */
#include "commands/uninstall/uninstall.hpp"

#include "lib/try.hpp"
#include "safety/caller_path.hpp"
#include "safety/trash.hpp"

namespace vornix {

Result<std::vector<std::string>> uninstall_app(const std::string& app_path, const std::vector<std::string>& residue_paths,
                                               Platform platform) {
  std::vector<std::string> all;
  all.reserve(residue_paths.size() + 1);
  all.push_back(app_path);
  all.insert(all.end(), residue_paths.begin(), residue_paths.end());
  // If to_paths refuses any one text, the call returns that error before anything is moved.
  std::vector<std::filesystem::path> paths = TRY(to_paths(all));
  return move_to_trash(paths, platform);
}

}  // namespace vornix
