/*
 * Exposes the updater as two registry commands: a check that turns a found update into a JSON
 * record or null, and a download-and-install that validates its version and channel arguments and
 * then sends progress to the page. updater_entries builds both around a factory that yields the
 * update source at call time. call_updater_plugin_with wraps a fixed source in such a factory,
 * looks the name up among those same entries and runs the match synchronously. It returns nullopt
 * for any other name.
 */
#include "shell/updater_plugin.hpp"

namespace vornix {
namespace {

// Channel ids are the page's own short tokens; anything else is not a channel.
bool channel_id_ok(const std::string& id) {
  // Empty text or text longer than 64 bytes is refused before the character scan, so a
  // 65-character token fails here even if every character in it is allowed.
  if (id.empty() || id.size() > 64) return false;
  // Only ASCII letters, digits, '-' and '_' pass; any other byte, including each byte of a
  // multi-byte character, falls outside every range and fails.
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
      return false;
  return true;
}

Json update_record(const AvailableUpdate& u) {
  return Json{{"version", u.version}, {"currentVersion", u.current_version}, {"notes", u.notes}, {"pubDate", u.pub_date}};
}

Result<Json> updater_check(const UpdateSource& source) {
  // The result wraps an optional: a failure is an error, while an empty optional means there is no
  // newer version.
  auto found = check_for_update(source);
  if (!found) return Err{found.error()};
  // A found update becomes its four-field record; no update becomes JSON null.
  return *found ? update_record(**found) : Json(nullptr);
}

Result<Json> updater_download_and_install(const UpdateSource& source, const AppHandle& app, const std::string& version,
                                          const std::string& channel) {
  // An empty version is refused before any download starts. An absent or mistyped loose argument
  // also arrives as empty.
  if (version.empty()) return Err{"Refused: no update version was given."};
  // An empty channel is allowed and only turns progress off; a non-empty one must pass
  // channel_id_ok before it is echoed into events.
  if (!channel.empty() && !channel_id_ok(channel)) return Err{"Refused: not a channel id: " + channel};
  // Captures channel and app by reference, so it is only usable while this function runs, which
  // covers the synchronous download_and_install call below.
  const auto progress = [&](const Json& message) {
    // Progress is sent only when there is both a channel and an event bus; each message goes out
    // wrapped as {id, message}.
    if (!channel.empty() && app.events != nullptr) app.emit(kChannelEvent, Json{{"id", channel}, {"message", message}});
  };
  auto done = download_and_install(source, version, progress);
  if (!done) return Err{done.error()};
  return Json(nullptr);
}

}  // namespace

std::vector<CommandSpec> updater_entries(std::function<UpdateSource()> source) {
  // On the blocking pool (the network), a failure answered with its bare text.
  return {
      {"plugin:updater|check", Exec::AsyncWorker, "", {},
       [source](const Args&, const AppHandle&) { return updater_check(source()); }},
      {"plugin:updater|download_and_install", Exec::AsyncWorker, "",
       {{"version", ArgType::LooseString}, {"onEvent", ArgType::LooseString}},
       [source](const Args& a, const AppHandle& app) {
         // Both arguments are loose strings, so absent or non-string values arrive here as empty
         // and meet the refusals above.
         return updater_download_and_install(source(), app, a.str("version"), a.str("onEvent"));
       }},
  };
}

std::optional<Outcome> call_updater_plugin_with(const UpdateSource& source, const AppHandle& app,
                                                std::string_view name, const Json& args) {
  // Reuses the registry's own entries, so calls by name go through the same argument decoding as
  // real calls.
  const auto entries = updater_entries([source] { return source; });
  const CommandSpec* spec = find_command_in(entries, name);
  if (spec == nullptr) return std::nullopt;
  return run_in_place(*spec, args, app);
}

}  // namespace vornix
