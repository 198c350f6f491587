#pragma once
// The one process-wide worker pool that every directory walk (and the duplicate finder's
// hashing) runs on. Work submitted from several threads at once shares its workers.
#include <cstddef>
#include <functional>

namespace vornix {

// Runs `work` inside the pool and returns when it has returned; parallel algorithms and task
// groups started by `work` run on the pool's threads. Created on first use with one slot per
// hardware thread; lives until the process ends.
void run_on_walk_pool(const std::function<void()>& work);

// How many threads the pool runs at most.
int walk_pool_threads();

// Calls each(k, worker) for every k in [0, n) on the pool, one index per task, and returns when
// all have returned. `worker` is the running thread's slot, in [0, walk_pool_threads()): state
// kept per slot is never touched by two calls at once.
void parallel_for_on_walk_pool(std::size_t n, const std::function<void(std::size_t k, int worker)>& each);

}  // namespace vornix
