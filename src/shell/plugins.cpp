/*
 * Defines the plug-in commands (app facts, autostart, ending the process, the folder dialog, the
 * opener and hiding a window) and the table that names each with its argument types and handler,
 * followed by the updater's entries. Each handler turns a platform result into a Result<Json>:
 * success as null or a value, failure as the error text. Handlers that need windows go through
 * app.windows, which is null in modes without the desktop interface.
 */
#include "shell/plugins.hpp"

#include "base/config.hpp"
#include "platform/autostart.hpp"
#include "platform/desktop_open.hpp"
#include "shell/updater_plugin.hpp"

namespace vornix {
namespace {

// A passing status becomes JSON null; a failing one carries its error text unchanged.
Result<Json> from_status(const Status& s) {
  if (s) return Json(nullptr);
  return Err{s.error()};
}

Result<Json> app_version(const Args&, const AppHandle&) { return Json(kVersion); }

Result<Json> app_name(const Args&, const AppHandle&) { return Json(kProductName); }

Result<Json> autostart_state(const Args&, const AppHandle&) {
  auto r = autostart_is_enabled();
  if (!r) return Err{r.error()};
  return Json(*r);
}

Result<Json> autostart_on(const Args&, const AppHandle&) { return from_status(autostart_enable()); }

Result<Json> autostart_off(const Args&, const AppHandle&) { return from_status(autostart_disable()); }

Result<Json> end_process(const AppHandle& app, int code, bool restart) {
  // Exit and restart fail outright without windows, while the dialog and hide commands below
  // answer null instead.
  if (app.windows == nullptr) return Err{"No application to end in this mode"};
  app.windows->request_exit(code, restart);
  return Json(nullptr);
}

Result<Json> process_exit(const Args& a, const AppHandle& app) {
  // The loosely typed code is read as a 64-bit integer and narrowed to int.
  return end_process(app, static_cast<int>(a.i64("code")), false);
}

Result<Json> process_restart(const Args& a, const AppHandle& app) {
  return end_process(app, static_cast<int>(a.i64("code")), true);
}

Result<Json> dialog_open(const Args& a, const AppHandle& app) {
  if (app.windows == nullptr) return Json(nullptr);
  return json_or_null(app.windows->pick_folder(a.str("title")));
}

Result<Json> opener_open_url(const Args& a, const AppHandle&) {
  // The page may open web pages and mail links only, as its permissions say.
  const std::string& url = a.str("url");
  // The same prefix rule the page's permissions name is checked here, so a URL refused by it never
  // reaches desktop_open.
  if (!opener_url_allowed(url)) return Err{"Refused: only https:// and mailto: addresses open: " + url};
  const ProcessOutcome r = desktop_open(url);
  // Failing to start the opener is an error, but its exit status is not looked at.
  if (!r.started) return Err{r.start_error};
  return Json(nullptr);
}

Result<Json> window_hide(const Args& a, const AppHandle& app) {
  // Without windows hiding does nothing and still answers null.
  if (app.windows) app.windows->hide_window(a.str("label"));
  return Json(nullptr);
}

}  // namespace

bool opener_url_allowed(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
}

const std::vector<std::string>& plugin_order() {
  static const std::vector<std::string> order = {"opener", "updater", "process", "dialog", "autostart"};
  return order;
}

const std::vector<CommandSpec>& plugin_table() {
  using A = ArgType;
  // Plug-in calls may wait on the user (a folder chooser) or the network: on the blocking pool,
  // answering a failure with its bare text.
  constexpr Exec kPool = Exec::AsyncWorker;
  // The table is built once, on the first call, by the immediately invoked lambda.
  static const std::vector<CommandSpec> table = [&] {
    std::vector<CommandSpec> t = {
      {"plugin:app|version", kPool, "", {}, app_version},
      {"plugin:app|name", kPool, "", {}, app_name},
      {"plugin:autostart|is_enabled", kPool, "", {}, autostart_state},
      {"plugin:autostart|enable", kPool, "", {}, autostart_on},
      {"plugin:autostart|disable", kPool, "", {}, autostart_off},
      {"plugin:process|exit", kPool, "", {{"code", A::LooseInt}}, process_exit},
      {"plugin:process|restart", kPool, "", {{"code", A::LooseInt}}, process_restart},
      {"plugin:dialog|open", kPool, "", {{"title", A::LooseString}}, dialog_open},
      {"plugin:opener|open_url", kPool, "", {{"url", A::LooseString}}, opener_open_url},
      {"plugin:window|hide", kPool, "", {{"label", A::LooseString}}, window_hide},
    };
    // The updater's entries follow the built-in ones, given the built-in update source.
    for (auto& e : updater_entries(built_in_update_source)) t.push_back(std::move(e));
    return t;
  }();
  return table;
}

}  // namespace vornix
