#pragma once
// Linux tweaks over GSettings, through the `gsettings` tool (argument vectors, no shell). A
// key this desktop does not have (its schema not installed, or the key unknown to it) makes
// the tweak unavailable, with the reason: never "off", since a switch would change nothing.
#include <optional>
#include <string>

#include "commands/tweaks/tweak_state.hpp"
#include "commands/tweaks/tweak_table.hpp"

namespace vornix {

// Why a key cannot be read: "no-schema", "no-key", "no-gsettings" (the tool cannot start),
// "unreadable" (the schema has the key but the read failed).
struct GReading {
  std::optional<std::string> value;   // the GVariant text `gsettings get` printed, trimmed
  std::optional<std::string> reason;  // set when there is no value
};

// `gsettings get schema key`; on failure `gsettings list-keys schema` tells what is missing.
GReading read_gsetting(const GSetting& setting);

// The state of a Gsettings tweak: on when every key read holds its on value; unavailable when
// no key can be read (with the first key's reason).
TweakState gsettings_state(const TweakDef& def);

// `gsettings set` of each readable key's on value, or when switching off its off value (or
// `gsettings reset` when it has none). Fails when no key is available or a write fails.
Status apply_gsettings(const TweakDef& def, bool enabled);

}  // namespace vornix
