#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "base/platform_profile.hpp"

namespace vornix {

// Headless mode: serves the page and commands on the loopback bridge until SIGINT or SIGTERM
// (or the page asks the process plug-in to exit). `on_ready` gets the page URL once listening;
// by default it is printed on standard output. `system_root` stands in for "/" where the
// inventory reads the system's application folders (see AppHandle); tests only. `platform` is
// the profile the features use (see AppHandle). Returns only when it cannot start: once stopped
// it ends the process with its exit code at once, without waiting for commands still running.
int run_serve(int port, std::function<void(const std::string& url)> on_ready = {},
              const std::filesystem::path& system_root = "/", Platform platform = build_platform());

}  // namespace vornix
