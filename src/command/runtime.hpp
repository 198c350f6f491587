#pragma once
// The asynchronous runtime: a fixed pool of task workers, and a separate elastic pool for
// blocking bodies (walks, tools, databases) so that long bodies never starve short tasks or each
// other.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vornix {

class Runtime {
 public:
  explicit Runtime(std::size_t task_workers = 4, std::size_t max_blocking = 512);
  ~Runtime();  // waits for running work; queued work still runs
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs `task` on a task worker.
  void spawn(std::function<void()> task);
  // Runs `body` on the blocking pool. A new thread joins the pool whenever no blocking thread is
  // idle (up to max_blocking; past that, bodies queue). Idle threads leave after a while.
  void spawn_blocking(std::function<void()> body);

 private:
  void task_worker();
  void blocking_worker();

  std::mutex m_;
  std::condition_variable task_cv_, blocking_cv_, done_cv_;
  std::deque<std::function<void()>> tasks_, blocking_;
  std::vector<std::thread> task_threads_;
  std::size_t blocking_idle_ = 0, blocking_live_ = 0, max_blocking_;
  bool stopping_ = false;
};

}  // namespace vornix
