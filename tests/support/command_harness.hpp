#pragma once
// The command layer as the application holds it, for tests: an event bus, a runtime and the
// handle over them, and commands of the real table run through the dispatcher and waited for.
#include <filesystem>
#include <string>

#include "base/platform_profile.hpp"
#include "command/dispatch.hpp"
#include "command/events.hpp"
#include "command/runtime.hpp"

namespace vornix::testing {

// Not copyable or movable: `app` points into it.
struct CommandHarness {
  EventBus bus;
  Runtime rt;
  AppHandle app{&bus, &rt, nullptr};

  // The build's own profile unless the test asks for another one.
  explicit CommandHarness(Platform platform = build_platform()) { app.platform = platform; }
};

// Runs the command `name` over `app` and waits for its outcome. A name the program does not know
// fails the test and answers "unknown command <name>".
Outcome call_command(const AppHandle& app, const std::string& name, const Json& args = Json::object());

// The same over a harness of its own. The commands' tests were written over macOS-shaped homes,
// so the macOS profile is the default; tests over a Linux-shaped home ask for the Linux one.
Outcome call_command(const std::string& name, const Json& args = Json::object(), Platform platform = Platform::Macos,
                     const std::filesystem::path& system_root = "/");

}  // namespace vornix::testing
