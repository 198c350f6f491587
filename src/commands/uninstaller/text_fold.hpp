#pragma once
// Unicode-aware text folding for name comparisons: the Unicode White_Space property and full
// lower-casing (one character may become several), both from ICU.
#include <string>
#include <string_view>

namespace vornix {

// Every White_Space character removed, then full lower-casing.
std::string normalize(std::string_view text);

}  // namespace vornix
