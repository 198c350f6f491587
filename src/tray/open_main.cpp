/*
 * Backs the open_main command: shows the main window when there is a window manager, and emits
 * tray-navigate only when a view is given.
 */
#include "tray/open_main.hpp"

namespace vornix {

void open_main(const AppHandle& app, const std::optional<std::string>& view) {
  if (app.windows) app.windows->show_main_window();
  if (view) app.emit("tray-navigate", Json(*view));
}

Result<Json> open_main_command(const Args& args, const AppHandle& app) {
  open_main(app, args.opt_str("view"));
  return Json(nullptr);
}

}  // namespace vornix
