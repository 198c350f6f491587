#pragma once
// Where a folder sits in a walk: its own name and its parent's place. Folders in flight link to
// their parents instead of each holding its whole path, so that the walk's memory grows with the
// depth of a tree, not with its square.
#include <string>

namespace vornix {

struct WalkPlace {
  const WalkPlace* parent = nullptr;  // none for a root
  std::string name;                   // a root's is its path as given
};

// The root's path with each name joined on, no separator doubled.
std::string place_path(const WalkPlace& place);

// `path` joined with one more name, in place.
void extend_path(std::string& path, const std::string& name);

}  // namespace vornix
