/*
 * Keeps one TBB task arena, created on first use and never freed, and runs plain work and index
 * loops inside it, so every caller shares its threads.
 */
#include "fs_walk/pool.hpp"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>

namespace vornix {
namespace {

tbb::task_arena& walk_pool() {
  // Never destroyed: walks may still be running on other threads while the process exits.
  static tbb::task_arena* const arena = [] {
    // automatic sizes it to the hardware threads; initialize creates it now rather than at the
    // first execute.
    auto* a = new tbb::task_arena(tbb::task_arena::automatic);
    a->initialize();
    return a;
  }();
  return *arena;
}

}  // namespace

void run_on_walk_pool(const std::function<void()>& work) { walk_pool().execute(work); }

int walk_pool_threads() { return walk_pool().max_concurrency(); }

void parallel_for_on_walk_pool(std::size_t n, const std::function<void(std::size_t k, int worker)>& each) {
  walk_pool().execute([&] {
    // A grain of 1 with simple_partitioner splits the range down to one index per task.
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, n, 1),
        [&](const tbb::blocked_range<std::size_t>& r) {
          const int worker = tbb::this_task_arena::current_thread_index();
          for (std::size_t k = r.begin(); k != r.end(); ++k) each(k, worker);
        },
        tbb::simple_partitioner());
  });
}

}  // namespace vornix
