/*
 * Turns small kernel text files into values: `read_kernel_text` reads a file through
 * `read_bounded` with the `kKernelText` limit, `read_value` trims that text, and `read_i64` parses
 * it with the same whole-number rule as `parse_u64` and `parse_i64`. Any read failure comes out as
 * nullopt.
 */
#include "platform/kernel_text.hpp"

#include <charconv>

#include "base/text_case.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {

namespace {

// The whole trimmed text must be one number. For example, " 42\n" gives 42, but "42kB" stops at
// 'k' and gives nullopt; signs such as "+5", out-of-range values and a '-' for the unsigned type
// fail in from_chars.
template <class T>
std::optional<T> parse_whole(std::string_view s) {
  s = trim_space(s);
  if (s.empty()) return std::nullopt;
  T v{};
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::uint64_t> parse_u64(std::string_view s) { return parse_whole<std::uint64_t>(s); }
std::optional<std::int64_t> parse_i64(std::string_view s) { return parse_whole<std::int64_t>(s); }

std::optional<std::string> read_kernel_text(const std::filesystem::path& path) {
  auto text = read_bounded(path, kKernelText);
  if (!text) return std::nullopt;
  return std::move(*text);
}

std::optional<std::string> read_value(const std::filesystem::path& path) {
  auto text = read_kernel_text(path);
  if (!text) return std::nullopt;
  return std::string(trim_space(*text));
}

std::optional<std::int64_t> read_i64(const std::filesystem::path& path) {
  const auto text = read_kernel_text(path);
  if (!text) return std::nullopt;
  return parse_i64(*text);
}

}  // namespace vornix
