#pragma once
// Every event a bus sends, kept in the order sent, and a wait for the one a test expects.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command/events.hpp"

namespace vornix::testing {

struct RecordedEvent {
  std::string name;
  std::string payload;  // the payload's JSON text
  bool operator==(const RecordedEvent&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const RecordedEvent& e) { return os << e.name << " " << e.payload; }

struct RecordedEvents {
  std::mutex m;
  std::condition_variable arrived;
  std::vector<RecordedEvent> events;
};

// Keeps every event `bus` sends from now on in `into`, which must outlive the bus.
void record_events(EventBus& bus, RecordedEvents& into);
// What was kept so far (taken under the lock: the bus may send from other threads).
std::vector<RecordedEvent> recorded(RecordedEvents& from);
// The payloads of the events named `name`, in order.
std::vector<std::string> payloads_named(RecordedEvents& from, std::string_view name);
// Waits up to `limit` for an event named `name`; false when none came.
bool wait_for_event(RecordedEvents& from, std::string_view name, std::chrono::milliseconds limit);

}  // namespace vornix::testing
