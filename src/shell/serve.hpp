#pragma once
#include <functional>
#include <string>

namespace vornix {

// Headless mode: serves the page and commands on the loopback bridge until SIGINT or SIGTERM
// (or the page asks the process plug-in to exit). `on_ready` gets the page URL once listening;
// by default it is printed on standard output.
int run_serve(int port, std::function<void(const std::string& url)> on_ready = {});

}  // namespace vornix
