/*
 * Checks applied by the bridge to what a client sends: Host and Origin must name the loopback
 * address at the given port, two texts are compared without stopping at the first difference, and
 * a Range header becomes a whole-asset, one-range or unsatisfiable answer. Each function depends
 * only on its arguments and shares no state.
 */
#include "shell/bridge_checks.hpp"

#include <charconv>

namespace vornix {

bool loopback_host_allowed(std::string_view host, const std::string* origin, int port) {
  const std::string p = ":" + std::to_string(port);
  if (host != "127.0.0.1" + p && host != "localhost" + p) return false;
  // A null origin means no Origin header was sent, which is accepted; a sent one must be the http
  // form of the same host and port.
  if (origin != nullptr && *origin != "http://127.0.0.1" + p && *origin != "http://localhost" + p) return false;
  return true;
}

bool constant_time_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  // Differences are OR-ed into d, so the loop always runs the full length. Unequal lengths return
  // early, so the length itself is not hidden.
  for (std::size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

namespace {

std::optional<std::uint64_t> decimal(std::string_view s) {
  if (s.empty() || s.size() > 19) return std::nullopt;
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check rejects trailing text such as "12a"; from_chars on an unsigned type also rejects
  // a sign.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

RangeAnswer answer_range(std::optional<std::string_view> header, std::uint64_t size) {
  // Serving several ranges (or overlapping ones) as one multipart answer lets a client multiply
  // the bytes we send; the standard lets a server send the whole representation instead.
  if (!header) return {};
  std::string_view h = *header;
  if (h.substr(0, 6) != "bytes=") return {};
  h.remove_prefix(6);
  // A comma means several ranges, which are answered with the whole asset.
  if (h.find(',') != std::string_view::npos) return {};
  const auto dash = h.find('-');
  if (dash == std::string_view::npos) return {};
  const std::string_view a = h.substr(0, dash), b = h.substr(dash + 1);
  std::uint64_t first = 0, last = 0;
  if (a.empty()) {
    // A suffix: the last N bytes.
    const auto n = decimal(b);
    if (!n) return {};
    if (*n == 0 || size == 0) return {RangeAnswer::Unsatisfiable, {}};
    // With size 1000, "bytes=-200" gives first 800 and last 999; "bytes=-5000" starts at 0, so the
    // whole asset is sent as one range.
    first = *n >= size ? 0 : size - *n;
    last = size - 1;
  } else {
    const auto f = decimal(a);
    if (!f) return {};
    first = *f;
    if (b.empty()) {
      // An open end such as "500-" runs to the last byte. An empty asset sets last to 0, but the
      // check below then returns 416 because first is at least 0.
      last = size == 0 ? 0 : size - 1;
    } else {
      const auto l = decimal(b);
      if (!l || *l < first) return {};
      // The end is clamped to the asset: with size 1000, "900-5000" gives bytes 900 to 999, length
      // 100.
      last = *l >= size ? size - 1 : *l;
    }
    // A start at or past the end is 416, for example "1000-" on a 1000-byte asset.
    if (first >= size) return {RangeAnswer::Unsatisfiable, {}};
  }
  return {RangeAnswer::One, {first, last - first + 1}};
}

}  // namespace vornix
