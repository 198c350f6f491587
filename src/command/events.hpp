#pragma once
// Event broadcast: every listener (each open page, the command line's --events) receives every
// event. The payload is serialised once per emit.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace vornix {

// The one envelope an event travels in to a listener outside the process:
// {"event":<name>,"payload":<payload>}.
std::string event_envelope(std::string_view event, const std::string& payload_json);

class EventBus {
 public:
  using Listener = std::function<void(const std::string& event, const std::string& payload_json)>;

  std::uint64_t listen(Listener listener);
  void unlisten(std::uint64_t id);
  void emit(std::string_view event, const Json& payload);

 private:
  std::mutex m_;
  std::uint64_t next_id_ = 1;
  std::map<std::uint64_t, std::shared_ptr<Listener>> listeners_;
};

}  // namespace vornix
