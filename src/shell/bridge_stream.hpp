#pragma once
// One event-stream listener of the bridge (GET /events): events queue here until the
// listener's connection can take them. While nothing is queued the connection is suspended, so
// an idle listener costs a socket and this record, no thread and no polling.
#include <microhttpd.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/wake_signal.hpp"

namespace vornix {

class EventStream {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxQueuedBytes = 1 << 20;  // a stalled page loses the oldest

  // `wake` is rung whenever the parked connection is resumed, so the loop sends at once.
  EventStream(MHD_Connection* connection, std::shared_ptr<const WakeSignal> wake);

  // Queues one frame and wakes the connection. Any thread.
  void push(std::string frame);
  // Ends the stream (the bridge stops). Any thread.
  void close();
  // Queues a comment when nothing was sent for `interval`, so a dead peer is found. Any thread.
  void ping_if_quiet(Clock::duration interval, Clock::time_point now);
  // When ping_if_quiet would next have something to do; never, once the stream has ended.
  Clock::time_point next_ping(Clock::duration interval);

  // The response body: called by the server on its own thread. Copies queued bytes, or
  // suspends the connection until push() when there are none.
  ssize_t read(char* buf, std::size_t max);
  // The response is gone: nothing may touch the connection any more.
  void detach();

  std::uint64_t listener_id = 0;
  int fd = -1;  // the connection's socket, watched for the listener leaving
  bool departed = false;  // the listener hung up (serving loop only)

 private:
  void wake_locked();

  std::mutex m_;
  MHD_Connection* connection_;
  std::shared_ptr<const WakeSignal> wake_;
  std::deque<std::string> queue_;
  std::size_t queued_bytes_ = 0;
  std::size_t front_offset_ = 0;  // bytes of the front frame already sent
  bool suspended_ = false;
  bool closed_ = false;
  Clock::time_point last_sent_ = Clock::now();
};

// An event as one server-sent-events frame.
std::string event_frame(const std::string& event, const std::string& payload_json);

}  // namespace vornix
