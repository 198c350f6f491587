/*
 * Maps case through ICU with the root locale, so results do not depend on the user's locale. Both
 * mapping functions first pass their input through utf8_lossy, so ICU only sees valid UTF-8. The
 * two trimmers return views into the input rather than copies, and the ASCII helpers touch bytes
 * only.
 */
#include "base/text_case.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "base/path_text.hpp"

namespace vornix {

std::string unicode_lower(std::string_view text) {
  const std::string valid = utf8_lossy(text);
  // ICU works on UTF-16, so the text is converted in and then back out.
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(valid.data(), static_cast<int32_t>(valid.size())));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string title_case_first(std::string_view text) {
  if (text.empty()) return {};
  const std::string valid = utf8_lossy(text);
  int32_t i = 0;
  UChar32 c = 0;
  // U8_NEXT reads one code point and moves i past it: for "éa", i becomes 2.
  U8_NEXT(reinterpret_cast<const uint8_t*>(valid.data()), i, static_cast<int32_t>(valid.size()), c);
  icu::UnicodeString first(c);
  // The full mapping can lengthen the text: "ß" becomes "SS".
  first.toUpper(icu::Locale::getRoot());
  std::string out;
  first.toUTF8String(out);
  // The rest is appended from byte i without change.
  out.append(valid, static_cast<size_t>(i), std::string::npos);
  return out;
}

std::string_view trim_unicode_space(std::string_view text) {
  // Walks code points from each end; invalid bytes are not white space and stop the trim.
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto n = static_cast<int32_t>(text.size());
  int32_t start = 0;
  while (start < n) {
    int32_t next = start;
    UChar32 c = 0;
    U8_NEXT(s, next, n, c);
    // U8_NEXT yields a negative c for an ill-formed sequence, which ends the trim.
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    start = next;
  }
  int32_t end = n;
  // The backward walk never passes start, so all-space text leaves start == end and returns an
  // empty view.
  while (end > start) {
    int32_t prev = end;
    UChar32 c = 0;
    // U8_PREV moves prev back by one code point, bounded by start.
    U8_PREV(s, start, prev, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = prev;
  }
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

std::string_view trim_space(std::string_view s) {
  constexpr std::string_view ws = " \t\r\n\v\f";
  const auto b = s.find_first_not_of(ws);
  // Empty or all-whitespace input gives an empty view.
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Only 'A' to 'Z' are folded. Bytes from 0x80 up must match exactly, so "É" and "é" differ.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace vornix
