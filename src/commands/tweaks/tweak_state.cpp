/*
 * Reads and writes each tweak through the system's tools, keeping no state between calls. macOS
 * preference tweaks go through `defaults`, the Library tweak through file flags and `chflags`, and
 * Linux ones through gsettings_tweak. set_tweak finds a definition, applies it, optionally
 * restarts the named process, then reads the state back.
 */
#include "commands/tweaks/tweak_state.hpp"

#include <charconv>

#include <cmath>
#include "commands/tweaks/gsettings_tweak.hpp"

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "base/try.hpp"
#include "platform/file_flags.hpp"
#include "platform/home_dir.hpp"
#include "platform/process.hpp"

namespace vornix {

Json to_json(const TweakState& s) {
  Json j = Json::object();
  j["id"] = s.id;
  j["group"] = s.group;
  j["enabled"] = s.enabled;
  // Only gsettings_state sets this, so macOS entries carry just id, group and enabled.
  if (s.reports_availability) {
    j["available"] = s.available;
    j["reason"] = json_or_null(s.reason);
    j["setting"] = s.setting;
  }
  return j;
}

std::optional<std::string> read_raw(const std::string& domain, const std::string& key) {
  const ProcessOutcome r = run_process({"defaults", "read", domain, key});
  if (!r.success()) return std::nullopt;
  return std::string(trim_unicode_space(utf8_lossy(r.out)));
}

std::optional<bool> parse_defaults_bool(const std::string& text) {
  // Trimmed and lowercased first, so " YES " is true; any other text, such as "2", gives nothing.
  const std::string v = unicode_lower(trim_unicode_space(text));
  if (v == "1" || v == "yes" || v == "true") return true;
  if (v == "0" || v == "no" || v == "false") return false;
  return std::nullopt;
}

std::optional<double> parse_defaults_number(const std::string& text) {
  std::string_view s = text;
  // from_chars takes no leading "+", which is still a plain number.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

namespace {

std::string shortest_decimal(double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars gives the shortest text that reads back to v: 0 prints as "0" and 0.5 as "0.5".
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

Status defaults_write(const std::vector<std::string>& argv) {
  const ProcessOutcome r = run_process(argv);
  if (!r.started) return Err{"`defaults` a échoué : " + r.start_error};
  if (!r.success()) return Err{"`defaults` returned an error"};
  return ok_status();
}

}  // namespace

bool value_is_on(const TweakDef& def, const std::optional<std::string>& raw) {
  if (!raw) return false;
  switch (def.kind) {
    case TweakKind::Bool: {
      const auto v = parse_defaults_bool(*raw);
      return v && *v == def.on_bool;
    }
    case TweakKind::String:
      // Strings compare ignoring ASCII case, so "JPG" counts as on for "jpg".
      return ascii_iequal(*raw, def.on_text);
    case TweakKind::Float: {
      const auto v = parse_defaults_number(*raw);
      // Floats count as on within 1e-9 of on_number: an autohide delay of "0" is on, "0.5" is off.
      return v && std::fabs(*v - def.on_number) < 1e-9;
    }
    case TweakKind::HiddenFlag:
    case TweakKind::Gsettings:
      return false;
  }
  return false;
}

bool is_enabled(const TweakDef& def) {
  if (def.kind == TweakKind::Gsettings) return gsettings_state(def).enabled;
  // Preference kinds read `defaults`; a missing key or a failed read counts as off.
  if (def.kind != TweakKind::HiddenFlag) return value_is_on(def, read_raw(def.domain, def.key));
  auto home = home_dir();
  if (!home) return false;
  const auto flags = file_flags(*home / def.home_relative);
  // The hidden-flag kind is on when the file's flags lack the hidden bit. No home directory or
  // unreadable flags mean off.
  return flags && (*flags & kHiddenFileFlag) == 0;
}

Status apply_tweak(const TweakDef& def, bool enabled) {
  Status written = ok_status();
  switch (def.kind) {
    case TweakKind::Bool:
      written = defaults_write(
          {"defaults", "write", def.domain, def.key, "-bool", enabled == def.on_bool ? "true" : "false"});
      break;
    case TweakKind::String:
      written = defaults_write({"defaults", "write", def.domain, def.key, enabled ? def.on_text : def.off_text});
      break;
    case TweakKind::Float:
      // Switching off deletes the key instead of writing a value. A missing key then reads as off.
      if (enabled) {
        written = defaults_write({"defaults", "write", def.domain, def.key, "-float", shortest_decimal(def.on_number)});
      } else {
        (void)run_process({"defaults", "delete", def.domain, def.key});
      }
      break;
    case TweakKind::Gsettings:
      written = apply_gsettings(def, enabled);
      break;
    // chflags nohidden shows the item at $HOME/home_relative and hidden hides it.
    case TweakKind::HiddenFlag: {
      auto home = home_dir();
      if (!home) return Err{"Could not resolve $HOME"};
      const ProcessOutcome r =
          run_process({"chflags", enabled ? "nohidden" : "hidden", path_text(*home / def.home_relative)});
      if (!r.started) return Err{"`chflags` a échoué : " + r.start_error};
      break;
    }
  }
  if (!written) return written;
  // The restart runs only after the write step returned ok. Its output is not captured and its
  // outcome is ignored.
  if (def.restart) {
    ProcessOptions quiet;
    quiet.capture_output = false;
    (void)run_process({"killall", *def.restart}, quiet);
  }
  return ok_status();
}

namespace {

TweakState state_of(const TweakDef& def) {
  // Other kinds leave reports_availability false, so to_json omits the availability fields.
  if (def.kind == TweakKind::Gsettings) return gsettings_state(def);
  TweakState state;
  state.id = def.id;
  state.group = def.group;
  state.enabled = is_enabled(def);
  return state;
}

}  // namespace

std::vector<TweakState> list_tweaks(Platform platform) {
  std::vector<TweakState> out;
  for (const auto& def : tweak_table(platform)) out.push_back(state_of(def));
  return out;
}

std::vector<TweakState> list_tweaks() { return list_tweaks(Platform::Macos); }

Result<TweakState> set_tweak(Platform platform, const std::string& id, bool enabled) {
  const TweakDef* def = find_tweak(platform, id);
  if (def == nullptr) return Err{"Ajustement inconnu : " + id};
  TRY(apply_tweak(*def, enabled));
  // The state is read back after applying rather than assumed from enabled.
  return state_of(*def);
}

Result<TweakState> set_tweak(const std::string& id, bool enabled) { return set_tweak(Platform::Macos, id, enabled); }

}  // namespace vornix
