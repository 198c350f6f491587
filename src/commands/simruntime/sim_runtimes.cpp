/*
 * Turns the JSON of `xcrun simctl runtime list -j` into SimRuntime rows and back into the app's
 * JSON, and deletes runtimes through the same tool. parse_runtimes keeps only members whose
 * identifier has a UUID's shape, names each row from its platform, version and build, and orders
 * the rows largest first. delete_sim_runtimes checks the whole request before any deletion runs.
 */
#include "commands/simruntime/sim_runtimes.hpp"

#include <algorithm>

#include "base/json_parse.hpp"
#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "platform/process.hpp"

namespace vornix {

Json to_json(const SimRuntime& r) {
  Json j = Json::object();
  j["identifier"] = r.identifier;
  j["name"] = r.name;
  j["sizeBytes"] = r.size_bytes;
  j["state"] = r.state;
  // An absent last use is written as JSON null rather than left out.
  j["lastUsed"] = json_or_null(r.last_used);
  j["deletable"] = r.deletable;
  return j;
}

bool is_uuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The four hyphens sit at 8, 13, 18 and 23, splitting the 36 characters 8-4-4-4-12; every
    // other position must be a hex digit.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

namespace {

std::string string_or_empty(const Json& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string platform_name(const std::string& runtime_identifier) {
  // Lowered first, so "watchOS" and "WATCHOS" match alike; an identifier naming none of the three,
  // or an empty one, gives iOS.
  const std::string id = unicode_lower(runtime_identifier);
  if (id.find("watchos") != std::string::npos) return "watchOS";
  if (id.find("tvos") != std::string::npos) return "tvOS";
  if (id.find("xros") != std::string::npos || id.find("visionos") != std::string::npos) return "visionOS";
  return "iOS";
}

}  // namespace

std::vector<SimRuntime> parse_runtimes(const std::string& json_text) {
  std::vector<SimRuntime> out;
  // The tool's list is three levels deep; a deeper text is not one, and is never built.
  const Result<Json> parsed = parse_json_limited(json_text, {.max_bytes = json_text.size(), .max_depth = 8});
  if (!parsed || !parsed->is_object()) return out;
  const Json& doc = *parsed;
  std::vector<std::string> keys;
  // Members are visited in sorted key order, so the later stable sort by size leaves runtimes of
  // equal size in key order rather than in the parser's order.
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  std::sort(keys.begin(), keys.end());
  for (const auto& key : keys) {
    const Json& fields = doc.at(key);
    // A member that is not an object describes no runtime.
    if (!fields.is_object()) continue;
    SimRuntime r;
    auto id = fields.find("identifier");
    // Without a string identifier, the member's key is used instead; either way, a value not
    // shaped like a UUID drops the member.
    r.identifier = id != fields.end() && id->is_string() ? id->get<std::string>() : key;
    if (!is_uuid(r.identifier)) continue;
    const std::string version = string_or_empty(fields, "version");
    const std::string build = string_or_empty(fields, "build");
    // E.g. version "17.2", build "21C62" and no runtime identifier give "iOS 17.2 (21C62)".
    r.name = platform_name(string_or_empty(fields, "runtimeIdentifier")) + " " + version;
    if (!build.empty()) r.name += " (" + build + ")";
    // A negative or non-integer size leaves size_bytes at 0.
    if (auto s = fields.find("sizeBytes"); s != fields.end()) {
      if (s->is_number_unsigned()) r.size_bytes = s->get<std::uint64_t>();
      else if (s->is_number_integer() && s->get<std::int64_t>() >= 0) r.size_bytes = static_cast<std::uint64_t>(s->get<std::int64_t>());
    }
    r.state = string_or_empty(fields, "state");
    if (auto l = fields.find("lastUsedAt"); l != fields.end() && l->is_string()) r.last_used = l->get<std::string>();
    if (auto d = fields.find("deletable"); d != fields.end() && d->is_boolean()) r.deletable = d->get<bool>();
    out.push_back(std::move(r));
  }
  std::stable_sort(out.begin(), out.end(), [](const SimRuntime& a, const SimRuntime& b) { return a.size_bytes > b.size_bytes; });
  return out;
}

Result<std::vector<SimRuntime>> list_sim_runtimes() {
  const ProcessOutcome r = run_process({"xcrun", "simctl", "runtime", "list", "-j"});
  if (!r.started) return Err{"Couldn't run simctl (is Xcode installed?): " + r.start_error};
  // A tool that started but failed gives an empty list, not an error; only one that never started
  // is an error.
  if (!r.success()) return std::vector<SimRuntime>{};
  return parse_runtimes(utf8_lossy(r.out));
}

Result<std::vector<std::string>> delete_sim_runtimes(const std::vector<std::string>& identifiers) {
  // Every identifier is checked before any is deleted, so one bad identifier deletes nothing.
  for (const auto& id : identifiers)
    if (!is_uuid(id)) return Err{"Refused: not a runtime identifier: " + id};
  std::vector<std::string> deleted;
  for (const auto& id : identifiers) {
    const ProcessOutcome r = run_process({"xcrun", "simctl", "runtime", "delete", id});
    if (!r.started) return Err{"Couldn't run simctl: " + r.start_error};
    // Runtimes deleted before a failure stay deleted; the error names only the one that failed.
    if (!r.success())
      return Err{"simctl could not delete " + id + ": " + std::string(trim_unicode_space(utf8_lossy(r.err)))};
    deleted.push_back(id);
  }
  return deleted;
}

}  // namespace vornix
