/*
 * Lists a folder's children and sizes each with dir_size in turn, summing bytes with saturation;
 * an unlistable folder gives an empty scan.
 */
#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/list_dir.hpp"

namespace vornix {

RootScan scan_root(const std::filesystem::path& folder) {
  RootScan out;
  auto items = list_dir(folder);
  if (!items) return out;
  // Children one after another, each measured in parallel inside.
  for (const DirItem& item : *items) {
    Entry e;
    // The path keeps raw bytes; only the shown name is made valid UTF-8.
    e.path = folder / item.name;
    e.name = utf8_lossy(item.name);
    const Measure m = dir_size(e.path);
    e.size = m.bytes;
    e.files = m.files;
    out.total = sat_add(out.total, m.bytes);
    out.entries.push_back(std::move(e));
  }
  return out;
}

}  // namespace vornix
