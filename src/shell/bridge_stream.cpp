/*
 * Queue for one server-sent-events listener. push, close and ping_if_quiet can be called from any
 * thread, and read runs on the HTTP server's thread; all of them share one mutex. read copies
 * queued bytes into the server's buffer and suspends the connection when the queue is empty. The
 * producers resume the connection through wake_locked and ring the wake signal. detach drops the
 * connection so no later call can resume it.
 */
#include "shell/bridge_stream.hpp"

#include <algorithm>
#include <cstring>

#include "base/json.hpp"
#include "command/events.hpp"

namespace vornix {

EventStream::EventStream(MHD_Connection* connection, std::shared_ptr<const WakeSignal> wake)
    : connection_(connection), wake_(std::move(wake)) {
  // The stream starts with a comment frame, so the client sees the connection open before any
  // event arrives.
  queue_.push_back(": connected\n\n");
  queued_bytes_ = queue_.back().size();
}

void EventStream::wake_locked() {
  // The connection is resumed only after read() has parked it, so several pushes in a row resume
  // it once.
  if (suspended_ && connection_ != nullptr) {
    suspended_ = false;
    MHD_resume_connection(connection_);
    wake_->wake();
  }
}

void EventStream::push(std::string frame) {
  std::lock_guard<std::mutex> lk(m_);
  if (closed_ || connection_ == nullptr) return;
  queued_bytes_ += frame.size();
  queue_.push_back(std::move(frame));
  // Drop whole frames only: the front one may be half sent.
  while (queued_bytes_ > kMaxQueuedBytes && queue_.size() > 1) {
    auto victim = front_offset_ > 0 ? std::next(queue_.begin()) : queue_.begin();
    queued_bytes_ -= victim->size();
    queue_.erase(victim);
  }
  wake_locked();
}

void EventStream::close() {
  std::lock_guard<std::mutex> lk(m_);
  closed_ = true;
  wake_locked();
}

void EventStream::ping_if_quiet(Clock::duration interval, Clock::time_point now) {
  std::lock_guard<std::mutex> lk(m_);
  // A ping is queued only when nothing is waiting and the last non-empty read was at least
  // `interval` ago.
  if (closed_ || connection_ == nullptr || !queue_.empty() || now - last_sent_ < interval) return;
  queue_.push_back(": ping\n\n");
  queued_bytes_ += queue_.back().size();
  wake_locked();
}

EventStream::Clock::time_point EventStream::next_ping(Clock::duration interval) {
  std::lock_guard<std::mutex> lk(m_);
  // An ended stream reports the largest time point, so a caller that takes the earliest deadline
  // ignores it.
  if (closed_ || connection_ == nullptr) return Clock::time_point::max();
  return last_sent_ + interval;
}

ssize_t EventStream::read(char* buf, std::size_t max) {
  std::lock_guard<std::mutex> lk(m_);
  // Once the stream is closed, any frames still queued are never sent.
  if (closed_) return MHD_CONTENT_READER_END_OF_STREAM;
  if (queue_.empty()) {
    // Nothing to send: park the connection until push(), close() or a ping wakes it.
    suspended_ = true;
    MHD_suspend_connection(connection_);
    return 0;
  }
  std::size_t n = 0;
  while (n < max && !queue_.empty()) {
    const std::string& f = queue_.front();
    // One read can span several frames, and front_offset_ carries a partly sent frame into the
    // next call. With max 10 and frames of 6 and 8 bytes, the first frame goes whole, 4 bytes of
    // the second follow, and the offset is left at 4.
    const std::size_t take = std::min(max - n, f.size() - front_offset_);
    std::memcpy(buf + n, f.data() + front_offset_, take);
    n += take;
    front_offset_ += take;
    if (front_offset_ == f.size()) {
      queued_bytes_ -= f.size();
      queue_.pop_front();
      front_offset_ = 0;
    }
  }
  // Every non-empty read updates last_sent_, which is the time ping_if_quiet measures from.
  last_sent_ = Clock::now();
  return static_cast<ssize_t>(n);
}

void EventStream::detach() {
  std::lock_guard<std::mutex> lk(m_);
  connection_ = nullptr;
  // closed_ is set as well, so later push and ping_if_quiet calls queue nothing.
  closed_ = true;
}

std::string event_frame(const std::string& event, const std::string& payload_json) {
  return "data: " + event_envelope(event, payload_json) + "\n\n";
}

}  // namespace vornix
