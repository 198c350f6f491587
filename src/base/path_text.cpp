#include "base/path_text.hpp"

#include <optional>
#include <string_view>

namespace vornix {
namespace {

// Length of the valid UTF-8 sequence at s[i], or the length of the maximal invalid prefix
// (negated) that must be replaced by one U+FFFD, following the Unicode "substitution of maximal
// subparts" practice.
int next_sequence(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  int need;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c == 0xE0) {
    need = 2; lo = 0xA0;
  } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
    need = 2;
  } else if (c == 0xED) {
    need = 2; hi = 0x9F;
  } else if (c == 0xF0) {
    need = 3; lo = 0x90;
  } else if (c >= 0xF1 && c <= 0xF3) {
    need = 3;
  } else if (c == 0xF4) {
    need = 3; hi = 0x8F;
  } else {
    return -1;
  }
  size_t k = i + 1;
  for (int n = 0; n < need; ++n, ++k) {
    if (k >= s.size()) return -static_cast<int>(k - i);
    const unsigned char t = b(k);
    const unsigned char l = n == 0 ? lo : 0x80;
    const unsigned char h = n == 0 ? hi : 0xBF;
    if (t < l || t > h) return -static_cast<int>(k - i);
  }
  return need + 1;
}

// Walks the components of a path as std::filesystem would list them, without allocating:
// a leading "/" is one component, "a//b" and "a/b/" are the same path, and "." is dropped
// unless it is the first component.
class Components {
 public:
  explicit Components(std::string_view s) : s_(s) {}
  // For a part that continues an earlier one: its "." and leading "/" are no longer the first.
  void not_first() { first_ = false; }

  // The next component, or nothing at the end.
  std::optional<std::string_view> next() {
    if (pos_ == 0 && first_ && !s_.empty() && s_[0] == '/') {
      while (pos_ < s_.size() && s_[pos_] == '/') ++pos_;
      first_ = false;
      return std::string_view("/");
    }
    for (;;) {
      while (pos_ < s_.size() && s_[pos_] == '/') ++pos_;
      if (pos_ >= s_.size()) return std::nullopt;
      const size_t begin = pos_;
      while (pos_ < s_.size() && s_[pos_] != '/') ++pos_;
      const std::string_view c = s_.substr(begin, pos_ - begin);
      const bool was_first = first_;
      first_ = false;
      if (c == "." && !was_first) continue;
      return c;
    }
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
  bool first_ = true;
};

}  // namespace

std::string utf8_lossy(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const int n = next_sequence(s, i);
    if (n > 0) {
      out.append(s.substr(i, static_cast<size_t>(n)));
      i += static_cast<size_t>(n);
    } else {
      out.append("\xEF\xBF\xBD");
      i += static_cast<size_t>(-n);
    }
  }
  return out;
}

bool is_valid_utf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const int n = next_sequence(s, i);
    if (n < 0) return false;
    i += static_cast<size_t>(n);
  }
  return true;
}

bool path_starts_with(const std::filesystem::path& path, const std::filesystem::path& base) {
  return path_starts_with_parts(path.native(), {base.native()});
}

bool path_starts_with_parts(std::string_view path, std::initializer_list<std::string_view> base) {
  Components a(path);
  bool first_part = true;
  for (std::string_view part : base) {
    Components b(part);
    if (!first_part) b.not_first();
    first_part = false;
    for (auto cb = b.next(); cb; cb = b.next()) {
      const auto ca = a.next();
      if (!ca || *ca != *cb) return false;
    }
  }
  return true;
}

std::size_t path_component_count(std::string_view path) {
  Components c(path);
  std::size_t n = 0;
  while (c.next()) ++n;
  return n;
}

bool path_equal(const std::filesystem::path& x, const std::filesystem::path& y) {
  Components a(x.native()), b(y.native());
  for (;;) {
    const auto ca = a.next();
    const auto cb = b.next();
    if (!ca || !cb) return !ca && !cb;
    if (*ca != *cb) return false;
  }
}

}  // namespace vornix
