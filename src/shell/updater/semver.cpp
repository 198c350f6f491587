/*
 * Parses semantic versions and orders them by precedence. parse_semver strips a leading v, checks
 * and drops build metadata, splits off the pre-release identifiers at the first dash, and requires
 * exactly three numeric core fields. compare_semver orders by the three numbers, then by the
 * pre-release lists, identifier by identifier.
 */
#include "shell/updater/semver.hpp"

#include <charconv>

namespace vornix {
namespace {

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A numeric field: digits only, no leading zero (except "0" itself), fits in 64 bits.
std::optional<unsigned long long> number(std::string_view s) {
  // "01" is refused and "0" is accepted; from_chars reports overflow for a value too large for
  // unsigned long long.
  if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  unsigned long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

bool identifier_ok(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
  return true;
}

// Empty parts are kept: "1..2" gives three parts with an empty middle, which the later checks
// refuse.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Pre-release identifiers: numeric ones compare as numbers and sort before alphanumeric ones.
int compare_identifier(const std::string& a, const std::string& b) {
  const bool na = all_digits(a), nb = all_digits(b);
  if (na && nb) {
    // Both are numeric and, as parse_semver ensures, have no leading zeros, so the longer string
    // is the bigger number: "10" follows "9".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
  }
  if (na != nb) return na ? -1 : 1;
  return a.compare(b);
}

}  // namespace

std::optional<SemVer> parse_semver(std::string_view text) {
  // Only a lowercase v is stripped.
  if (!text.empty() && text[0] == 'v') text.remove_prefix(1);
  // Build metadata is split off first, at the first plus, so a dash inside it, as in
  // "1.0.0+build-5", is not taken as a pre-release.
  if (const size_t plus = text.find('+'); plus != std::string_view::npos) {
    for (auto id : split(text.substr(plus + 1), '.'))
      if (!identifier_ok(id)) return std::nullopt;
    text = text.substr(0, plus);
  }
  std::string_view pre;
  // The first dash starts the pre-release, and later dashes belong to its identifiers, as in
  // "1.0.0-rc-1".
  if (const size_t dash = text.find('-'); dash != std::string_view::npos) {
    pre = text.substr(dash + 1);
    text = text.substr(0, dash);
    if (pre.empty()) return std::nullopt;
  }
  const auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  SemVer v;
  const auto ma = number(core[0]), mi = number(core[1]), pa = number(core[2]);
  if (!ma || !mi || !pa) return std::nullopt;
  v.major = *ma;
  v.minor = *mi;
  v.patch = *pa;
  if (!pre.empty()) {
    for (auto id : split(pre, '.')) {
      // "1.0.0-rc.01" is refused because of the leading zero, while "1.0.0-rc.0a" is accepted as
      // an alphanumeric identifier.
      if (!identifier_ok(id) || (all_digits(id) && !number(id))) return std::nullopt;
      v.pre.emplace_back(id);
    }
  }
  return v;
}

int compare_semver(const SemVer& a, const SemVer& b) {
  if (a.major != b.major) return a.major < b.major ? -1 : 1;
  if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
  if (a.patch != b.patch) return a.patch < b.patch ? -1 : 1;
  // A release follows every pre-release of the same version.
  if (a.pre.empty() || b.pre.empty()) return a.pre.empty() == b.pre.empty() ? 0 : (a.pre.empty() ? 1 : -1);
  // The first identifier that differs decides; a numeric one sorts before an alphanumeric one, so
  // rc.1 precedes rc.a.
  for (size_t i = 0; i < a.pre.size() && i < b.pre.size(); ++i)
    if (const int c = compare_identifier(a.pre[i], b.pre[i]); c != 0) return c < 0 ? -1 : 1;
  if (a.pre.size() == b.pre.size()) return 0;
  // When one list is a prefix of the other, the shorter one precedes: alpha precedes alpha.1.
  return a.pre.size() < b.pre.size() ? -1 : 1;
}

}  // namespace vornix
