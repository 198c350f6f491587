#pragma once
// Hands work to the interface thread, which runs the GLib main loop and owns every window.
#include <functional>

namespace vornix {

// Runs `fn` at once on the interface thread, otherwise queues it there and returns.
void post_to_ui(std::function<void()> fn);
// Runs `fn` on the interface thread and waits until it has run.
void run_on_ui_and_wait(const std::function<void()>& fn);

}  // namespace vornix
