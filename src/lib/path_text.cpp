#include "lib/path_text.hpp"

#include <vector>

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

void split_components(const std::filesystem::path& p, std::vector<std::string>& out) {
  for (const auto& c : p) {
    const std::string& s = c.native();
    // "a//b" and "a/b/" are the same path; a trailing separator yields an empty component.
    if (s.empty()) continue;
    if (s == "." && !out.empty()) continue;
    out.push_back(s);
  }
}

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
  std::vector<std::string> a, b;
  split_components(path, a);
  split_components(base, b);
  if (b.size() > a.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool path_equal(const std::filesystem::path& x, const std::filesystem::path& y) {
  std::vector<std::string> a, b;
  split_components(x, a);
  split_components(y, b);
  return a == b;
}

}  // namespace vornix
