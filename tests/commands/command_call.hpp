#pragma once
// Runs one command of the real table in-process, through the dispatcher, and waits for it.
#include <string>

#include "command/events.hpp"
#include "command/runtime.hpp"
#include "shell/command_table.hpp"

namespace vornix::testing {

// The commands' tests were written over macOS-shaped homes, so the macOS profile is the default;
// tests over a Linux-shaped home ask for the Linux one.
inline Outcome call_command(const std::string& name, const Json& args = Json::object(),
                            Platform platform = Platform::Macos,
                            const std::filesystem::path& system_root = "/") {
  EventBus bus;
  Runtime rt;
  AppHandle app{&bus, &rt, nullptr};
  app.platform = platform;
  app.system_root = system_root;
  auto out = invoke_and_wait(app, name, args);
  if (!out) return Outcome{false, Json("unknown command " + name)};
  return *out;
}

}  // namespace vornix::testing
