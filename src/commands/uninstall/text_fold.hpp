#pragma once
// Unicode-aware text folding for name comparisons: full lower-casing (one character may become
// several) and the Unicode White_Space property, both from ICU.
#include <string>
#include <string_view>

namespace vornix {

// Full Unicode lower-casing, locale-independent. Invalid UTF-8 is replaced first.
std::string lower_full(std::string_view text);
// Every White_Space character removed, then full lower-casing.
std::string normalize(std::string_view text);
// White_Space characters removed from both ends.
std::string trim_white(std::string_view text);

}  // namespace vornix
