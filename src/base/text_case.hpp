#pragma once
// Case mapping and trimming of text: Unicode (ICU, locale-independent rules) for names shown and
// sorted by the program, ASCII for tool output and fixed keywords.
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

// Without leading and trailing ASCII spaces, tabs and line ends.
std::string_view trim_space(std::string_view s);

// Equal when ASCII letters are compared without case; other bytes must match exactly.
bool ascii_iequal(std::string_view a, std::string_view b);

}  // namespace vornix
