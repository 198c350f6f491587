/*
 * Runs named commands through the shared dispatcher for tests. The second overload builds a fresh
 * harness per call with the requested platform and system root.
 */
#include "support/command_harness.hpp"

#include <gtest/gtest.h>

#include "shell/command_table.hpp"

namespace vornix::testing {

Outcome call_command(const AppHandle& app, const std::string& name, const Json& args) {
  auto out = invoke_and_wait(app, name, args);
  // An empty result means the name is not in the table. The test is failed, but a failed outcome
  // is still returned so the caller can continue.
  if (out) return *out;
  ADD_FAILURE() << "unknown command " << name;
  return Outcome{false, Json("unknown command " + name)};
}

Outcome call_command(const std::string& name, const Json& args, Platform platform,
                     const std::filesystem::path& system_root) {
  CommandHarness h(platform);
  h.app.system_root = system_root;
  return call_command(h.app, name, args);
}

}  // namespace vornix::testing
