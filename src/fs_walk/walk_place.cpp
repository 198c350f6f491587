/*
 * Rebuilds a walk folder's full path by following parent links to the root, then joining the names
 * back downward.
 */
#include "fs_walk/walk_place.hpp"

#include <cstddef>
#include <vector>

namespace vornix {

void extend_path(std::string& path, const std::string& name) {
  // "/a" with "b" gives "/a/b"; a root "/" gives "/b", and an empty path takes no leading slash.
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(name);
}

std::string place_path(const WalkPlace& place) {
  std::vector<const WalkPlace*> chain;
  std::size_t size = 0;
  for (const WalkPlace* p = &place; p; p = p->parent) {
    chain.push_back(p);
    size += p->name.size() + 1;
  }
  std::string out;
  out.reserve(size);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it == chain.rbegin()) {
      out = (*it)->name;
    } else {
      extend_path(out, (*it)->name);
    }
  }
  return out;
}

}  // namespace vornix
