/*
 * Shares one mutex between a fixed set of task threads reading `tasks_` and detached blocking
 * threads reading `blocking_`. The destructor sets `stopping_`, wakes both pools, waits until
 * every blocking thread has left, then joins the task threads.
 */
#include "command/runtime.hpp"

#include <chrono>

namespace vornix {

Runtime::Runtime(std::size_t task_workers, std::size_t max_blocking) : max_blocking_(max_blocking) {
  for (std::size_t i = 0; i < task_workers; ++i) task_threads_.emplace_back([this] { task_worker(); });
}

Runtime::~Runtime() {
  {
    std::unique_lock<std::mutex> lk(m_);
    stopping_ = true;
    task_cv_.notify_all();
    blocking_cv_.notify_all();
    // Blocking threads are detached, so this count reaching zero is the only sign they are gone.
    done_cv_.wait(lk, [&] { return blocking_live_ == 0; });
  }
  for (auto& t : task_threads_) t.join();
}

void Runtime::task_worker() {
  std::unique_lock<std::mutex> lk(m_);
  for (;;) {
    task_cv_.wait(lk, [&] { return stopping_ || !tasks_.empty(); });
    // Stopping alone does not end the loop; queued tasks are drained first.
    if (tasks_.empty()) return;
    auto job = std::move(tasks_.front());
    tasks_.pop_front();
    lk.unlock();
    job();
    // The job is destroyed outside the lock, so its captured state never runs its destructors
    // while `m_` is held.
    job = nullptr;
    lk.lock();
  }
}

void Runtime::blocking_worker() {
  std::unique_lock<std::mutex> lk(m_);
  for (;;) {
    ++blocking_idle_;
    // After ten idle seconds, or on stop, a thread that finds the queue empty leaves and signals
    // the destructor.
    blocking_cv_.wait_for(lk, std::chrono::seconds(10), [&] { return stopping_ || !blocking_.empty(); });
    --blocking_idle_;
    if (blocking_.empty()) {
      --blocking_live_;
      done_cv_.notify_all();
      return;
    }
    auto job = std::move(blocking_.front());
    blocking_.pop_front();
    lk.unlock();
    job();
    job = nullptr;
    lk.lock();
  }
}

void Runtime::spawn(std::function<void()> task) {
  std::lock_guard<std::mutex> lk(m_);
  tasks_.push_back(std::move(task));
  task_cv_.notify_one();
}

void Runtime::spawn_blocking(std::function<void()> body) {
  std::lock_guard<std::mutex> lk(m_);
  blocking_.push_back(std::move(body));
  // With 0 idle threads and 1 queued body a new thread starts; with 2 idle and 1 queued, none
  // does.
  if (blocking_idle_ < blocking_.size() && blocking_live_ < max_blocking_) {
    ++blocking_live_;
    std::thread([this] { blocking_worker(); }).detach();
  }
  blocking_cv_.notify_one();
}

}  // namespace vornix
