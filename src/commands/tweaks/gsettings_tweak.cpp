/*
 * Reads and writes GSettings keys by running the gsettings tool. read_gsetting returns a key's
 * printed value or a reason it has none. gsettings_state folds the readings of all of a tweak's
 * keys into one state. apply_gsettings writes only the keys that read_gsetting can currently read.
 */
#include "commands/tweaks/gsettings_tweak.hpp"

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "commands/tweaks/gvariant_text.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace {

std::string trimmed_text(const std::string& bytes) { return std::string(trim_unicode_space(utf8_lossy(bytes))); }

// Splits the list-keys output at newlines and compares each trimmed line with key; the last line
// may lack a newline.
bool lists_key(const std::string& listing, const std::string& key) {
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    if (trim_unicode_space(std::string_view(listing).substr(start, end - start)) == key) return true;
    start = end + 1;
  }
  return false;
}

std::string setting_name(const GSetting& s) { return s.schema + " " + s.key; }

}  // namespace

GReading read_gsetting(const GSetting& setting) {
  const ProcessOutcome got = run_process({"gsettings", "get", setting.schema, setting.key});
  if (!got.started) return {std::nullopt, "no-gsettings"};
  if (got.success()) return {trimmed_text(got.out), std::nullopt};
  // Reached only when get fails: list-keys then tells a missing schema from a missing key, and a
  // listed key gives "unreadable".
  const ProcessOutcome keys = run_process({"gsettings", "list-keys", setting.schema});
  if (!keys.success()) return {std::nullopt, "no-schema"};
  return {std::nullopt, lists_key(keys.out, setting.key) ? "unreadable" : "no-key"};
}

TweakState gsettings_state(const TweakDef& def) {
  TweakState state;
  state.id = def.id;
  state.group = def.group;
  state.reports_availability = true;
  if (!def.gsettings.empty()) state.setting = setting_name(def.gsettings.front());
  bool any = false;
  bool all_on = true;
  for (const GSetting& s : def.gsettings) {
    const GReading r = read_gsetting(s);
    if (!r.value) {
      // The first unreadable key's reason is kept; it is dropped below once any key reads.
      if (!state.reason) state.reason = r.reason;
      continue;
    }
    any = true;
    // Values are compared as GVariant texts, so "uint32 30" matches "30". Keys that cannot be read
    // do not count against enabled.
    if (!same_gvariant(*r.value, s.on)) all_on = false;
  }
  state.available = any;
  state.enabled = any && all_on;
  if (any) state.reason.reset();
  return state;
}

Status apply_gsettings(const TweakDef& def, bool enabled) {
  bool any = false;
  for (const GSetting& s : def.gsettings) {
    // Unreadable keys are skipped, so a two-schema tweak still applies when only one schema is
    // installed. A failing write stops the loop with earlier keys already written.
    if (!read_gsetting(s).value) continue;
    any = true;
    const std::optional<std::string>& value = enabled ? std::optional<std::string>(s.on) : s.off;
    const ProcessOutcome r = value ? run_process({"gsettings", "set", s.schema, s.key, *value})
                                   : run_process({"gsettings", "reset", s.schema, s.key});
    if (!r.started) return Err{"`gsettings` a échoué : " + r.start_error};
    if (!r.success()) {
      const std::string err = trimmed_text(r.err);
      return Err{"`gsettings` returned an error" + (err.empty() ? std::string() : ": " + err)};
    }
  }
  if (!any)
    return Err{"Not available on this desktop: " + (def.gsettings.empty() ? def.id : setting_name(def.gsettings.front()))};
  return ok_status();
}

}  // namespace vornix
