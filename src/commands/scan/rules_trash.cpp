// trash: the user's Trash and the per-user trash folders of mounted volumes.
#include <cerrno>

#include "commands/scan/category_rules.hpp"
#include "fs_walk/fs_walk.hpp"
#include "lib/path_text.hpp"

namespace vornix {
namespace fs = std::filesystem;

bool scan_trash(const fs::path& home, const ScanSources& sources, CategoryRun& run) {
  const fs::path trash = home / ".Trash";
  const int err = list_children(trash).error;
  const bool denied = err == EACCES || err == EPERM;
  for (auto& e : scan_root(trash).entries) run.add({path_text(e.path), e.name, e.size, std::nullopt});
  if (sources.external_trash) {
    for (const auto& t : sources.external_trash()) {
      const auto bytes = dir_size(t.dir).bytes;
      if (bytes == 0) continue;
      run.add({path_text(t.dir), t.volume + " (volume externe)", bytes, std::nullopt});
    }
  }
  return denied;
}

}  // namespace vornix
