#pragma once
// Unicode case mapping (ICU, locale-independent rules) for names shown and sorted by the program.
#include <string>
#include <string_view>

namespace vornix {

// Full Unicode lower-casing of UTF-8 text (invalid bytes become U+FFFD).
std::string unicode_lower(std::string_view text);

// The first character upper-cased with the full Unicode mapping (which may give several
// characters, "ß" → "SS"); the rest unchanged. Empty stays empty.
std::string title_case_first(std::string_view text);

// Removes leading and trailing Unicode white space.
std::string_view trim_unicode_space(std::string_view text);

}  // namespace vornix
