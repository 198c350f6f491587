#pragma once
// The text form of GSettings values, as `gsettings get` prints them and `gsettings set` takes
// them: `true`, `'prefer-dark'`, `uint32 30`, `1.0`, `['a', 'b']`. Two texts mean the same value
// when they parse to the same GValue, so a type prefix or a quote style never makes a
// difference.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct GValue {
  enum class Kind { Bool, Number, String, Array };
  Kind kind = Kind::Bool;
  std::string text;           // "true"/"false", the number in a canonical form, the string's content
  std::vector<GValue> items;  // Array
  bool operator==(const GValue& o) const { return kind == o.kind && text == o.text && items == o.items; }
};

// One value (surrounding white space allowed); nothing for any other text, for a form this
// parser does not know (tuples, dictionaries, maybes), past 64 KiB, 16 levels of nesting or
// 4096 array items.
std::optional<GValue> parse_gvariant_text(std::string_view text);

// Whether two texts say the same value: parsed when both parse, else compared trimmed.
bool same_gvariant(std::string_view a, std::string_view b);

}  // namespace vornix
