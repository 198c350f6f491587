/*
 * Picks the folders a scan starts from when none is given, and runs the scan in two stages.
 * collect_candidates walks the roots into a list of files, and build_groups then hashes and groups
 * them. One progress callback serves both stages.
 */
#include "commands/duplicates/scan_core.hpp"

#include <algorithm>

#include "base/try.hpp"
#include "commands/duplicates/build_groups.hpp"
#include "platform/home_dir.hpp"
#include "platform/user_dirs.hpp"

namespace vornix {

Result<std::vector<std::filesystem::path>> default_user_roots(Platform platform) {
  auto home = TRY(home_dir());
  std::vector<std::filesystem::path> candidates;
  // On macOS the folder names are fixed names under home. Elsewhere user_dir resolves each one
  // from the user's folder settings, given home.
  if (platform == Platform::Macos) {
    for (const char* name : {"Documents", "Desktop", "Downloads", "Movies", "Music", "Pictures"})
      candidates.push_back(home / name);
  } else {
    const UserDirs dirs = read_user_dirs(home);
    for (UserDir d : {UserDir::Documents, UserDir::Desktop, UserDir::Download, UserDir::Videos, UserDir::Music,
                      UserDir::Pictures})
      candidates.push_back(user_dir(dirs, d, home));
  }
  std::vector<std::filesystem::path> roots;
  for (auto& p : candidates) {
    // ec absorbs errors, so a candidate that cannot be checked is left out instead of failing the
    // call.
    std::error_code ec;
    // A folder named twice (a user-dirs.dirs pointing two names at one place) is walked once.
    if (std::find(roots.begin(), roots.end(), p) != roots.end()) continue;
    // is_directory follows links, so a link to a folder becomes a root.
    if (std::filesystem::is_directory(p, ec)) roots.push_back(std::move(p));
  }
  return roots;
}

DuplicateScan scan_duplicates_core(const std::vector<std::filesystem::path>& roots, std::uint64_t min_bytes,
                                   const std::vector<std::filesystem::path>& excludes, const DupProgress& progress,
                                   Platform platform) {
  // The walk must finish before grouping, because only lengths shared by several candidates get
  // hashed.
  return build_groups(collect_candidates(roots, min_bytes, excludes, progress, platform), progress);
}

}  // namespace vornix
