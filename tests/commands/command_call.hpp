#pragma once
// Runs one command of the real table in-process, through the dispatcher, and waits for it.
#include <string>

#include "shell/command_table.hpp"
#include "command/events.hpp"
#include "command/runtime.hpp"

namespace vornix::testing {

inline Outcome call_command(const std::string& name, const Json& args = Json::object()) {
  EventBus bus;
  Runtime rt;
  AppHandle app{&bus, &rt, nullptr};
  auto out = invoke_and_wait(app, name, args);
  if (!out) return Outcome{false, Json("unknown command " + name)};
  return *out;
}

}  // namespace vornix::testing
