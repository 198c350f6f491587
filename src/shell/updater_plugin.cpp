#include "shell/updater_plugin.hpp"

namespace vornix {
namespace {

std::string string_arg(const Json& args, const char* key) {
  auto it = args.find(key);
  return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Channel ids are the page's own short tokens; anything else is not a channel.
bool channel_id_ok(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
      return false;
  return true;
}

Json update_record(const AvailableUpdate& u) {
  return Json{{"version", u.version}, {"currentVersion", u.current_version}, {"notes", u.notes}, {"pubDate", u.pub_date}};
}

}  // namespace

std::optional<Outcome> call_updater_plugin_with(const UpdateSource& source, const AppHandle& app,
                                                std::string_view name, const Json& args) {
  if (name == "plugin:updater|check") {
    auto found = check_for_update(source);
    if (!found) return Outcome{false, Json(found.error())};
    return Outcome{true, *found ? update_record(**found) : Json(nullptr)};
  }
  if (name == "plugin:updater|download_and_install") {
    const std::string version = args.is_object() ? string_arg(args, "version") : std::string();
    const std::string channel = args.is_object() ? string_arg(args, "onEvent") : std::string();
    if (version.empty()) return Outcome{false, Json("Refused: no update version was given.")};
    if (!channel.empty() && !channel_id_ok(channel)) return Outcome{false, Json("Refused: not a channel id: " + channel)};
    const auto progress = [&](const Json& message) {
      if (!channel.empty() && app.events != nullptr) app.emit(kChannelEvent, Json{{"id", channel}, {"message", message}});
    };
    auto done = download_and_install(source, version, progress);
    if (!done) return Outcome{false, Json(done.error())};
    return Outcome{true, Json(nullptr)};
  }
  return std::nullopt;
}

std::optional<Outcome> call_updater_plugin(const AppHandle& app, std::string_view name, const Json& args) {
  if (name.rfind("plugin:updater|", 0) != 0) return std::nullopt;
  return call_updater_plugin_with(built_in_update_source(), app, name, args);
}

}  // namespace vornix
