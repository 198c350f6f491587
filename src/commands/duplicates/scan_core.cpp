#include "commands/duplicates/scan_core.hpp"

#include "commands/duplicates/build_groups.hpp"
#include "lib/try.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

Result<std::vector<std::filesystem::path>> default_user_roots() {
  auto home = TRY(home_dir());
  std::vector<std::filesystem::path> roots;
  for (const char* name : {"Documents", "Desktop", "Downloads", "Movies", "Music", "Pictures"}) {
    std::error_code ec;
    auto p = home / name;
    if (std::filesystem::is_directory(p, ec)) roots.push_back(std::move(p));
  }
  return roots;
}

DuplicateScan scan_duplicates_core(const std::vector<std::filesystem::path>& roots, std::uint64_t min_bytes,
                                   const std::vector<std::filesystem::path>& excludes, const DupProgress& progress) {
  return build_groups(collect_candidates(roots, min_bytes, excludes, progress), progress);
}

}  // namespace vornix
