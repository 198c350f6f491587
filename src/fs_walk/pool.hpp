#pragma once
// The one process-wide worker pool that every directory walk (and the duplicate finder's
// hashing) runs on. Work submitted from several threads at once shares its workers.
#include <functional>

namespace vornix {

// Runs `work` inside the pool and returns when it has returned; parallel algorithms and task
// groups started by `work` run on the pool's threads. Created on first use with one slot per
// hardware thread; lives until the process ends.
void run_on_walk_pool(const std::function<void()>& work);

// How many threads the pool runs at most.
int walk_pool_threads();

}  // namespace vornix
