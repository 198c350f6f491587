#include "fs_walk/pool.hpp"

namespace vornix {

tbb::task_arena& walk_pool() {
  // Never destroyed: walks may still be running on other threads while the process exits.
  static tbb::task_arena* const arena = [] {
    auto* a = new tbb::task_arena(tbb::task_arena::automatic);
    a->initialize();
    return a;
  }();
  return *arena;
}

}  // namespace vornix
