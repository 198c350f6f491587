/*
 * Keeps listeners in a mutex-guarded map keyed by increasing ids. emit serialises the payload
 * once, snapshots the listeners under the lock and calls each after releasing it with the event
 * name and JSON text.
 */
#include "command/events.hpp"

#include <vector>

namespace vornix {

std::string event_envelope(std::string_view event, const std::string& payload_json) {
  return "{\"event\":" + Json(std::string(event)).dump() + ",\"payload\":" + payload_json + "}";
}

std::uint64_t EventBus::listen(Listener listener) {
  std::lock_guard<std::mutex> lk(m_);
  // Ids start at 1 and are never reused.
  const auto id = next_id_++;
  listeners_.emplace(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

void EventBus::unlisten(std::uint64_t id) {
  std::lock_guard<std::mutex> lk(m_);
  listeners_.erase(id);
}

void EventBus::emit(std::string_view event, const Json& payload) {
  // Lossy replacement keeps a payload with odd bytes deliverable instead of throwing.
  const std::string text = json_text(payload);
  const std::string name(event);
  std::vector<std::shared_ptr<Listener>> targets;
  {
    std::lock_guard<std::mutex> lk(m_);
    targets.reserve(listeners_.size());
    // Copying the shared_ptrs keeps a listener alive if it is unlistened mid-emit, and lets
    // listeners call listen or unlisten without deadlock.
    for (auto& [id, l] : listeners_) targets.push_back(l);
  }
  for (auto& l : targets) (*l)(name, text);
}

}  // namespace vornix
