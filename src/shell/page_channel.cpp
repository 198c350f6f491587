#include "shell/page_channel.hpp"

#include "base/json_parse.hpp"
#include "shell/bridge.hpp"
#include "shell/bridge_checks.hpp"
#include "shell/command_table.hpp"

namespace vornix {
namespace {

// Room for the token and the command's name around arguments as large as the socket takes.
constexpr std::size_t kMaxMessage = Bridge::kMaxBody + 4096;

std::string envelope(bool ok, Json value) { return json_text(Json{{"ok", ok}, {ok ? "value" : "error", std::move(value)}}); }

std::string failure(Json error) { return envelope(false, std::move(error)); }
std::string success(Json value) { return envelope(true, std::move(value)); }

// A string field of the message, or empty when absent or of another type.
std::string text_field(const Json& message, const char* key) {
  auto it = message.find(key);
  return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void answer_page_message(const AppHandle& app, std::string_view token, std::string_view message,
                         std::function<void(std::string)> reply) {
  auto parsed = parse_json_limited(message, JsonLimits{.max_bytes = kMaxMessage});
  if (!parsed) return reply(failure(parsed.error()));
  const Json& m = *parsed;
  if (!m.is_object()) return reply(failure("A message is a JSON object"));
  // Checked before anything else is read: a page without the token learns nothing more.
  if (token.empty() || !constant_time_equal(text_field(m, "token"), token)) return reply(failure("Missing or wrong token"));
  const std::string name = text_field(m, "command");
  if (name.empty()) return reply(failure("A message names its command"));
  Json args = Json::object();
  if (auto it = m.find("args"); it != m.end() && !it->is_null()) {
    if (!it->is_object()) return reply(failure("Arguments are a JSON object"));
    args = *it;
  }
  auto respond = [reply](Outcome o) { reply(o.ok ? success(std::move(o.value)) : failure(std::move(o.value))); };
  if (!dispatch(app, name, args, respond)) reply(failure(unknown_command_text(name)));
}

}  // namespace vornix
