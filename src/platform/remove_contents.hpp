#pragma once
// Emptying a folder for good (the Trash's own folders only), to any depth, with a handful of
// descriptors: one folder is open at a time, each entered from its parent without following a
// link and left through "..", checked to be the folder it came from.
#include <string>

#include "base/result.hpp"

namespace vornix {

// Removes everything inside the folder `name` of the open folder `parent_fd`, the folder itself
// staying. Nothing on another mount than `parent_fd`'s is entered or removed (a bind mount of
// the same file system included); links are removed as themselves. A folder of this user that
// it may not list or change is given its owner's permissions first. Goes on past a failure and
// returns the first, naming the item (and the top item it lies in), never a whole path. A
// missing folder is empty.
Status remove_contents(int parent_fd, const std::string& name);

}  // namespace vornix
