// A serial stand-in for the shared walker's dir_size, defined weak so that the shared
// implementation replaces it wherever both are linked. Delete this file once fs_walk's own
// definition is in the tree.
#include <sys/stat.h>

#include "fs_walk/fs_walk.hpp"
#include "lib/saturating.hpp"

namespace vornix {
namespace fs = std::filesystem;

__attribute__((weak)) Measure dir_size(const fs::path& path) {
  Measure m;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return m;
  auto blocks = [](const struct stat& s) { return sat_mul(static_cast<std::uint64_t>(s.st_blocks), 512); };
  if (S_ISREG(st.st_mode)) return {blocks(st), 1};
  if (!S_ISDIR(st.st_mode)) return m;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    struct stat est {};
    if (::lstat(it->path().c_str(), &est) != 0 || !S_ISREG(est.st_mode)) continue;
    m.bytes = sat_add(m.bytes, blocks(est));
    m.files = sat_add(m.files, 1);
  }
  return m;
}

}  // namespace vornix
