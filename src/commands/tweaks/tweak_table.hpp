#pragma once
// The twelve preference switches: how each one's state is read and written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

enum class TweakKind { Bool, String, Float, HiddenFlag };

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
};

const std::vector<TweakDef>& tweak_table();
// Exact, case-sensitive match on the id.
const TweakDef* find_tweak(std::string_view id);

}  // namespace vornix
