/*
 * Checks the built-in configuration and the embedded front end once at start-up.
 * build_context_or_exit runs that check on a pthread with an 8 MiB stack, takes the Result back
 * through a slot on its own stack, and exits with status 101 on any failure.
 */
#include "shell/context.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "shell/assets.hpp"

namespace vornix {

Result<AppContext> build_context() {
  AppContext ctx;
  ctx.config = &built_in_config();
  // The first configured window must be labelled "main"; an empty window list fails the same way.
  if (ctx.config->windows.empty() || ctx.config->windows.front().label != "main")
    return Err{"the configuration defines no main window"};
  if (find_asset("index.html") == nullptr) return Err{"the embedded front end has no index.html"};
  ctx.asset_count = asset_count();
  return ctx;
}

AppContext build_context_or_exit() {
  struct Slot {
    std::optional<Result<AppContext>> result;
  } slot;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 8u << 20);
  pthread_t th;
  const int rc = pthread_create(
      &th, &attr,
      [](void* p) -> void* {
        // The slot is on the caller's stack; pthread_join below orders this write before the
        // caller reads it.
        static_cast<Slot*>(p)->result = build_context();
        return nullptr;
      },
      &slot);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    std::fprintf(stderr, "vornix: could not start the start-up thread\n");
    std::exit(101);
  }
  pthread_join(th, nullptr);
  // An empty slot after the join is reported as "unknown".
  if (!slot.result || !*slot.result) {
    std::fprintf(stderr, "vornix: error while building the application context: %s\n",
                 slot.result ? slot.result->error().c_str() : "unknown");
    std::exit(101);
  }
  return slot.result->value();
}

}  // namespace vornix
