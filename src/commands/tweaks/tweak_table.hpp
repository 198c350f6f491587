#pragma once
// The preference switches of each platform profile: how each one's state is read and written.
// macOS: twelve switches over the `defaults` domains; Linux: GSettings keys of the desktop.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_profile.hpp"

namespace vornix {

enum class TweakKind { Bool, String, Float, HiddenFlag, Gsettings };

// One GSettings key a Linux tweak sets. Values are GVariant text ("true", "'prefer-dark'",
// "uint32 30"); without an off value, switching off resets the key to the desktop's default.
struct GSetting {
  std::string schema;
  std::string key;
  std::string on;
  std::optional<std::string> off;
};

struct TweakDef {
  TweakKind kind = TweakKind::Bool;
  std::string id;
  std::string group;
  std::string domain;  // unused by HiddenFlag
  std::string key;     // unused by HiddenFlag
  bool on_bool = true;         // Bool: the value that means on
  std::string on_text;         // String: written for on
  std::string off_text;        // String: written for off
  double on_number = 0;        // Float: written for on
  std::string home_relative;   // HiddenFlag: path under the home folder
  std::optional<std::string> restart;  // process restarted after a change
  // Gsettings: every key the tweak sets; it is on when each key it can read holds its on value.
  std::vector<GSetting> gsettings;
};

// The macOS table.
const std::vector<TweakDef>& tweak_table();
// The Linux table: groups "files", "desktop", "windows", "input", "privacy".
const std::vector<TweakDef>& linux_tweak_table();
// The one place the profile chooses its table.
const std::vector<TweakDef>& tweak_table(Platform platform);
// Exact, case-sensitive match on the id (in the macOS table, or the profile's).
const TweakDef* find_tweak(std::string_view id);
const TweakDef* find_tweak(Platform platform, std::string_view id);

}  // namespace vornix
