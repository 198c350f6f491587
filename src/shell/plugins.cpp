#include "shell/plugins.hpp"

#include "lib/config.hpp"
#include "platform/autostart.hpp"
#include "platform/desktop_open.hpp"
#include "shell/updater_plugin.hpp"

namespace vornix {
namespace {

Outcome from_status(const Status& s) {
  if (s) return Outcome{true, Json(nullptr)};
  return Outcome{false, Json(s.error())};
}

// A string argument, or empty when it is absent or not a string.
std::string string_arg(const Json& args, const char* key) {
  if (!args.is_object()) return {};
  auto it = args.find(key);
  return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool opener_url_allowed(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
}

const std::vector<std::string>& plugin_order() {
  static const std::vector<std::string> order = {"opener", "updater", "process", "dialog", "autostart"};
  return order;
}

std::optional<Outcome> call_plugin(const AppHandle& app, std::string_view name, const Json& args) {
  (void)args;
  if (name == "plugin:app|version") return Outcome{true, Json(kVersion)};
  if (name == "plugin:app|name") return Outcome{true, Json(kProductName)};
  if (name == "plugin:autostart|is_enabled") {
    auto r = autostart_is_enabled();
    if (!r) return Outcome{false, Json(r.error())};
    return Outcome{true, Json(*r)};
  }
  if (name == "plugin:autostart|enable") return from_status(autostart_enable());
  if (name == "plugin:autostart|disable") return from_status(autostart_disable());
  if (name == "plugin:process|exit" || name == "plugin:process|restart") {
    if (app.windows == nullptr) return Outcome{false, Json("No application to end in this mode")};
    int code = 0;
    if (args.is_object() && args.contains("code") && args["code"].is_number_integer()) code = args["code"].get<int>();
    app.windows->request_exit(code, name == "plugin:process|restart");
    return Outcome{true, Json(nullptr)};
  }
  if (name == "plugin:dialog|open") {
    if (app.windows == nullptr) return Outcome{true, Json(nullptr)};
    auto picked = app.windows->pick_folder(string_arg(args, "title"));
    return Outcome{true, json_or_null(picked)};
  }
  if (name == "plugin:opener|open_url") {
    // The page may open web pages and mail links only, as its permissions say.
    const std::string url = string_arg(args, "url");
    if (!opener_url_allowed(url)) return Outcome{false, Json("Refused: only https:// and mailto: addresses open: " + url)};
    const ProcessOutcome r = desktop_open(url);
    if (!r.started) return Outcome{false, Json(r.start_error)};
    return Outcome{true, Json(nullptr)};
  }
  if (name == "plugin:window|hide") {
    if (app.windows) app.windows->hide_window(string_arg(args, "label"));
    return Outcome{true, Json(nullptr)};
  }
  if (auto updater = call_updater_plugin(app, name, args)) return updater;
  return std::nullopt;
}

}  // namespace vornix
