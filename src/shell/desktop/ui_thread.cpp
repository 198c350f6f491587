/*
 * Moves closures to the thread that owns GLib's default main context, running them at once when
 * called there already. Queued closures run from an idle source and are freed by its destroy
 * notify.
 */
#include "shell/desktop/ui_thread.hpp"

#include <glib.h>

#include <future>

namespace vornix {
namespace {

bool on_ui_thread() { return g_main_context_is_owner(g_main_context_default()) != FALSE; }

}  // namespace

void post_to_ui(std::function<void()> fn) {
  if (on_ui_thread()) return fn();
  auto* boxed = new std::function<void()>(std::move(fn));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

void run_on_ui_and_wait(const std::function<void()>& fn) {
  if (on_ui_thread()) return fn();
  auto done = std::make_shared<std::promise<void>>();
  auto fut = done->get_future();
  // Capturing fn by reference holds because the caller waits on the future until the closure has
  // run.
  post_to_ui([&fn, done] {
    fn();
    done->set_value();
  });
  fut.wait();
}

}  // namespace vornix
