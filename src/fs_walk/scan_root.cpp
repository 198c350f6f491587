#include <dirent.h>
#include <sys/types.h>

#include <cstring>

#include "fs_walk/fs_walk.hpp"
#include "lib/path_text.hpp"
#include "lib/saturating.hpp"

namespace vornix {

RootScan scan_root(const std::filesystem::path& folder) {
  RootScan out;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return out;
  // Children one after another, each measured in parallel inside.
  while (const dirent* d = ::readdir(dir)) {
    const char* name = d->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    Entry e;
    e.path = folder / name;
    e.name = utf8_lossy(name);
    const Measure m = dir_size(e.path);
    e.size = m.bytes;
    e.files = m.files;
    out.total = sat_add(out.total, m.bytes);
    out.entries.push_back(std::move(e));
  }
  ::closedir(dir);
  return out;
}

}  // namespace vornix
