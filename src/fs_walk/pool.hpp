#pragma once
// The one process-wide worker pool that every directory walk (and the duplicate finder's
// hashing) runs on. Work submitted from several threads at once shares its workers.
#include <oneapi/tbb/task_arena.h>

namespace vornix {

// Created on first use with one slot per hardware thread; lives until the process ends.
tbb::task_arena& walk_pool();

}  // namespace vornix
