/*
 * Defines the startup hook for background work, taking the app handle.
 */
#include "lib/startup.hpp"

namespace vornix {

void start_background_work(const AppHandle& app) { (void)app; }

}  // namespace vornix
