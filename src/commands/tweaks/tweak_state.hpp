#pragma once
// Reading and writing one tweak through the system's preference tools. Nothing is stored here:
// the state is always read back from the system.
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/result.hpp"
#include "commands/tweaks/tweak_table.hpp"

namespace vornix {

struct TweakState {
  std::string id;
  std::string group;
  bool enabled = false;
  // Linux: whether this desktop has the tweak's settings, and if not why ("no-schema",
  // "no-key", "no-gsettings", "unreadable"); the first setting, "schema key". Only written when
  // reports_availability is set, so macOS states keep their three keys.
  bool reports_availability = false;
  bool available = true;
  std::optional<std::string> reason;
  std::string setting;
};
Json to_json(const TweakState& s);

// `defaults read domain key`, trimmed; nothing when the tool fails or cannot start.
std::optional<std::string> read_raw(const std::string& domain, const std::string& key);
// The text "defaults" prints for a boolean: "1"/"yes"/"true" or "0"/"no"/"false", any case.
std::optional<bool> parse_defaults_bool(const std::string& text);
// A decimal number as "defaults" prints it; nothing for any other text.
std::optional<double> parse_defaults_number(const std::string& text);

// Whether a value read with read_raw means the tweak is on (nothing read → off). Not for the
// hidden-flag kind, which reads no preference.
bool value_is_on(const TweakDef& def, const std::optional<std::string>& raw);
bool is_enabled(const TweakDef& def);
Status apply_tweak(const TweakDef& def, bool enabled);

// Every tweak of the macOS table, or of the profile's.
std::vector<TweakState> list_tweaks();
std::vector<TweakState> list_tweaks(Platform platform);
Result<TweakState> set_tweak(const std::string& id, bool enabled);
Result<TweakState> set_tweak(Platform platform, const std::string& id, bool enabled);

}  // namespace vornix
