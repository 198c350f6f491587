// trash: the items of the user's home Trash, and the Trash folders of other mounted volumes.
#include <cerrno>

#include "commands/smart_scan/category_rules.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace fs = std::filesystem;

bool scan_trash(const fs::path&, const ScanSources& sources, CategoryRun& run) {
  if (!sources.trash_folders) return false;
  Result<std::vector<TrashFolder>> folders = sources.trash_folders();
  if (!folders || folders->empty()) return false;
  // Read through descriptors, never through a link at the Trash or its files/, nor into a mount
  // inside it: a Trash that is a link counts as absent.
  const TrashFolder& home = folders->front();
  int err = 0;
  const UniqueFd items = open_trash_items(home, err);
  const bool denied = err == EACCES || err == EPERM;
  if (items.ok())
    for (auto& e : scan_root_in_mount(items.get(), home.files).entries) run.add({e.path, e.name, e.size, std::nullopt});
  for (std::size_t i = 1; i < folders->size(); ++i) {
    const TrashFolder& t = (*folders)[i];
    const UniqueFd fd = open_trash_items(t, err);
    const auto bytes = fd.ok() ? dir_size_in_mount(fd.get(), t.files).bytes : 0;
    if (bytes == 0) continue;
    run.add({t.files, t.volume + " (volume externe)", bytes, std::nullopt});
  }
  return denied;
}

}  // namespace vornix
