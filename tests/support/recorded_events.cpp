/*
 * Keeps events from an EventBus in a RecordedEvents under its mutex, because the bus may call from
 * other threads. Readers copy or filter the vector under the same lock. wait_for_event sleeps on
 * the condition variable, which every recorded event signals.
 */
#include "support/recorded_events.hpp"

#include <algorithm>

namespace vornix::testing {

void record_events(EventBus& bus, RecordedEvents& into) {
  bus.listen([&into](const std::string& name, const std::string& payload) {
    std::lock_guard<std::mutex> lk(into.m);
    into.events.push_back(RecordedEvent{name, payload});
    into.arrived.notify_all();
  });
}

std::vector<RecordedEvent> recorded(RecordedEvents& from) {
  std::lock_guard<std::mutex> lk(from.m);
  return from.events;
}

std::vector<std::string> payloads_named(RecordedEvents& from, std::string_view name) {
  std::vector<std::string> out;
  std::lock_guard<std::mutex> lk(from.m);
  for (const RecordedEvent& e : from.events)
    if (e.name == name) out.push_back(e.payload);
  return out;
}

bool wait_for_event(RecordedEvents& from, std::string_view name, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lk(from.m);
  // The predicate is checked before the first wait and after each wake, so an event that was
  // already recorded returns true at once.
  return from.arrived.wait_for(lk, limit, [&] {
    return std::any_of(from.events.begin(), from.events.end(), [&](const RecordedEvent& e) { return e.name == name; });
  });
}

}  // namespace vornix::testing
