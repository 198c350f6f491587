// trash: the items of the user's home Trash, and the Trash folders of other mounted volumes.
#include <cerrno>

#include "commands/scan/category_rules.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace fs = std::filesystem;

bool scan_trash(const fs::path&, const ScanSources& sources, CategoryRun& run) {
  if (!sources.trash_folders) return false;
  Result<std::vector<TrashFolder>> folders = sources.trash_folders();
  if (!folders || folders->empty()) return false;
  const fs::path& trash = folders->front().files;
  const int err = list_children(trash).error;
  const bool denied = err == EACCES || err == EPERM;
  for (auto& e : scan_root(trash).entries) run.add({e.path, e.name, e.size, std::nullopt});
  for (std::size_t i = 1; i < folders->size(); ++i) {
    const TrashFolder& t = (*folders)[i];
    const auto bytes = dir_size(t.files).bytes;
    if (bytes == 0) continue;
    run.add({t.files, t.volume + " (volume externe)", bytes, std::nullopt});
  }
  return denied;
}

}  // namespace vornix
