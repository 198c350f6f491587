#include "fs_walk/pool.hpp"

#include <oneapi/tbb/task_arena.h>

namespace vornix {
namespace {

tbb::task_arena& walk_pool() {
  // Never destroyed: walks may still be running on other threads while the process exits.
  static tbb::task_arena* const arena = [] {
    auto* a = new tbb::task_arena(tbb::task_arena::automatic);
    a->initialize();
    return a;
  }();
  return *arena;
}

}  // namespace

void run_on_walk_pool(const std::function<void()>& work) { walk_pool().execute(work); }

int walk_pool_threads() { return walk_pool().max_concurrency(); }

}  // namespace vornix
