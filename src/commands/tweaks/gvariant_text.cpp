/*
 * Parses the text form of GSettings values into GValue trees, so two texts can be compared by
 * meaning. A recursive-descent Parser walks one string_view with a single position. value skips
 * any type annotation, then dispatches on the next character to arrays, quoted strings, booleans
 * or numbers, each advancing past what it consumed. Strings are unescaped and numbers rewritten in
 * a canonical form, so equal values give equal GValues. Size, depth and item limits bound the work
 * on any input.
 */
#include "commands/tweaks/gvariant_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vornix {
namespace {

// Limits on input bytes, array nesting depth and items per array; exceeding any one makes the
// parse fail.
constexpr std::size_t kMaxText = 64 * 1024;
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxItems = 4096;

// The type words that may stand before a value ("uint32 30", "string 'x'").
constexpr std::array<std::string_view, 13> kTypeWords = {"boolean", "byte",  "int16",      "uint16",    "int32",
                                                         "uint32",  "int64", "uint64",     "handle",    "double",
                                                         "string",  "objectpath", "signature"};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Encodes a code point as UTF-8 in one to four bytes; U+00E9, for example, gives 0xC3 0xA9.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  // The input must be exactly one value: anything left after it and trailing white space, as in
  // "true false", fails.
  std::optional<GValue> whole() {
    auto v = value(0);
    skip_space();
    if (!v || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;

  bool at_end() const { return pos_ >= s_.size(); }
  char peek() const { return at_end() ? '\0' : s_[pos_]; }
  void skip_space() {
    while (!at_end() && is_space(s_[pos_])) ++pos_;
  }

  // "@as " before a value: a type string, which says nothing about equality here.
  void skip_annotation() {
    skip_space();
    if (peek() == '@') {
      while (!at_end() && !is_space(s_[pos_])) ++pos_;
      skip_space();
      return;
    }
    for (const std::string_view word : kTypeWords) {
      // A type word counts only when white space follows it, so "string" alone or "stringy" is
      // left for the value parsers.
      if (s_.substr(pos_, word.size()) == word && pos_ + word.size() < s_.size() && is_space(s_[pos_ + word.size()])) {
        pos_ += word.size();
        skip_space();
        return;
      }
    }
  }

  std::optional<GValue> value(int depth) {
    // depth counts the enclosing arrays; a value nested deeper than kMaxDepth fails instead of
    // recursing further.
    if (depth > kMaxDepth) return std::nullopt;
    skip_annotation();
    const char c = peek();
    if (c == '[') return array(depth);
    if (c == '\'' || c == '"') return string();
    // true and false match by prefix. Text glued after them, as in "truex", is rejected later
    // because it is neither a separator nor the end.
    if (s_.substr(pos_, 4) == "true") {
      pos_ += 4;
      return GValue{GValue::Kind::Bool, "true", {}};
    }
    if (s_.substr(pos_, 5) == "false") {
      pos_ += 5;
      return GValue{GValue::Kind::Bool, "false", {}};
    }
    return number();
  }

  std::optional<GValue> array(int depth) {
    ++pos_;  // '['
    GValue out{GValue::Kind::Array, "", {}};
    skip_space();
    if (peek() == ']') {
      ++pos_;
      return out;
    }
    while (true) {
      // Checked before each item, so exactly kMaxItems items parse and one more fails.
      if (out.items.size() >= kMaxItems) return std::nullopt;
      auto item = value(depth + 1);
      if (!item) return std::nullopt;
      out.items.push_back(std::move(*item));
      skip_space();
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      if (peek() == ']') {
        ++pos_;
        return out;
      }
      // Anything after an item other than a comma or a closing bracket, end of text included,
      // fails the array.
      return std::nullopt;
    }
  }

  std::optional<std::uint32_t> hex(std::size_t digits) {
    if (pos_ + digits > s_.size()) return std::nullopt;
    std::uint32_t v = 0;
    // from_chars must consume exactly digits hex characters into an unsigned value, so a sign or a
    // short run fails.
    const auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + digits, v, 16);
    if (ec != std::errc() || end != s_.data() + pos_ + digits) return std::nullopt;
    pos_ += digits;
    return v;
  }

  std::optional<GValue> string() {
    const char quote = s_[pos_++];
    GValue out{GValue::Kind::String, "", {}};
    while (!at_end()) {
      const char c = s_[pos_++];
      if (c == quote) return out;
      if (c != '\\') {
        out.text += c;
        continue;
      }
      if (at_end()) return std::nullopt;
      const char e = s_[pos_++];
      switch (e) {
        case 'n': out.text += '\n'; break;
        case 't': out.text += '\t'; break;
        case 'r': out.text += '\r'; break;
        case 'b': out.text += '\b'; break;
        case 'f': out.text += '\f'; break;
        case 'v': out.text += '\v'; break;
        case 'u':
        case 'U': {
          const auto cp = hex(e == 'u' ? 4 : 8);
          // Code points past U+10FFFF and UTF-16 surrogates are refused, since they have no UTF-8
          // form.
          if (!cp || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return std::nullopt;
          append_utf8(out.text, *cp);
          break;
        }
        default: out.text += e; break;  // \' \" \\ and any other character stand for themselves
      }
    }
    return std::nullopt;
  }

  // Integers keep their digits (64-bit values exceed a double's precision); other numbers are
  // compared as doubles in their shortest form.
  std::optional<GValue> number() {
    const std::size_t start = pos_;
    // Scans a maximal run of letters, digits, dots and signs, so bare words such as "nothing" land
    // here and fail below.
    while (!at_end() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.' || s_[pos_] == '-' ||
                         s_[pos_] == '+'))
      ++pos_;
    std::string_view t = s_.substr(start, pos_ - start);
    if (t.empty()) return std::nullopt;
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
      negative = t.front() == '-';
      t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    const bool integer = t.find_first_not_of("0123456789") == std::string_view::npos;
    if (integer) {
      while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
      const bool zero = t == "0";
      return GValue{GValue::Kind::Number, (negative && !zero ? "-" : "") + std::string(t), {}};
    }
    // Hex integers are rewritten in decimal: "0x1F" gives "31". A value beyond 64 bits fails in
    // from_chars.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
      std::uint64_t v = 0;
      const auto [end, ec] = std::from_chars(t.data() + 2, t.data() + t.size(), v, 16);
      if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
      return GValue{GValue::Kind::Number, (negative && v != 0 ? "-" : "") + std::to_string(v), {}};
    }
    double d = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d, std::chars_format::general);
    // Infinities and NaN parse as doubles but are refused here.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(d)) return std::nullopt;
    if (negative) d = -d;
    if (d == 0) d = 0;  // -0 is 0
    // A whole number written as "1.0" is the integer 1.
    if (std::fabs(d) < 9007199254740992.0 && d == std::floor(d))
      return GValue{GValue::Kind::Number, std::to_string(static_cast<long long>(d)), {}};
    // Values that are not whole, or are at least 2^53, print in to_chars' shortest round-trip
    // form: "1.50" gives "1.5". Below 2^53 every whole double casts exactly, so "1.0" and "1e3"
    // gave "1" and "1000".
    char buf[64];
    const auto [out_end, out_ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (out_ec != std::errc()) return std::nullopt;
    return GValue{GValue::Kind::Number, std::string(buf, out_end), {}};
  }
};

// Trims only ASCII space, tab, newline and carriage return.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<GValue> parse_gvariant_text(std::string_view text) {
  if (text.size() > kMaxText) return std::nullopt;
  return Parser(text).whole();
}

bool same_gvariant(std::string_view a, std::string_view b) {
  const auto pa = parse_gvariant_text(a);
  const auto pb = parse_gvariant_text(b);
  if (pa && pb) return *pa == *pb;
  // When either side does not parse, for example a tuple, the trimmed texts decide.
  return trimmed(a) == trimmed(b);
}

}  // namespace vornix
