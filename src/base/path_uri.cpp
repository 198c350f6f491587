#include "base/path_uri.hpp"

#include "base/hex.hpp"
#include "base/path_text.hpp"

namespace vornix {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string percent_encode_path(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    // Kept bytes are ASCII letters, digits, "-", ".", "_", "~" and "/". A space becomes %20 and
    // byte 0xFF becomes %FF.
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~' || c == '/';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      append_hex(out, c, HexCase::upper);
    }
  }
  return out;
}

std::optional<std::string> percent_decode_path(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\0') return std::nullopt;  // no path holds one
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // An escape needs two characters after "%", so "%4" at the end fails.
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
    // "%00" is refused because it would decode to a NUL.
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    // For "%2F", 2*16+15 = 47, which is "/".
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::string file_uri(std::string_view path_bytes) { return std::string(kFileScheme) + percent_encode_path(path_bytes); }

bool is_file_uri(std::string_view text) { return text.substr(0, kFileScheme.size()) == kFileScheme; }

std::optional<std::filesystem::path> path_of_file_uri(std::string_view text) {
  if (!is_file_uri(text)) return std::nullopt;
  auto bytes = percent_decode_path(text.substr(kFileScheme.size()));
  // No host part: the path starts right after the scheme's "//".
  if (!bytes || bytes->empty() || (*bytes)[0] != '/') return std::nullopt;
  return std::filesystem::path(std::move(*bytes));
}

std::optional<std::string> lossy_path_uri(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  if (is_valid_utf8(bytes) && bytes.find(kReplacement) == std::string::npos && !is_file_uri(bytes)) return std::nullopt;
  return file_uri(path.native());
}

std::string exact_path_text(const std::filesystem::path& path) {
  auto uri = lossy_path_uri(path);
  return uri ? std::move(*uri) : path.native();
}

}  // namespace vornix
