/*
 * Decodes UTF-8 one character at a time and tests each against a fixed set of white-space code
 * points. The first non-white, malformed or four-byte character returns false, and empty text
 * returns true.
 */
#include "base/blank.hpp"

namespace vornix {
namespace {

bool white(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool is_blank(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t c;
    std::size_t len;
    if (b < 0x80) {
      c = b, len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F, len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F, len = 3;
    } else {
      return false;  // four-byte characters and stray bytes are not white space
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits. For example, U+00A0 is C2 A0, so (0x02 << 6) | 0x20
      // = 0xA0.
      c = (c << 6) | (cb & 0x3F);
    }
    if (!white(c)) return false;
    i += len;
  }
  return true;
}

}  // namespace vornix
