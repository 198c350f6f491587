/*
 * Returns HOME as a path, and rejects a missing or non-UTF-8 value with a message that shows the
 * raw bytes escaped.
 */
#include "platform/home_dir.hpp"

#include <cstdlib>
#include <string>

#include "base/hex.hpp"
#include "base/path_text.hpp"

namespace vornix {
namespace {

// Debug form of the raw value, as the lookup's own description shows it.
std::string quoted_bytes(const std::string& raw) {
  std::string out = "\"";
  for (unsigned char c : raw) {
    // Quotes and backslashes get a backslash in front, bytes 0x20 to 0x7e are kept, and any other
    // byte is written as \x followed by append_hex's digits.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      append_hex(out, c);
    }
  }
  return out + "\"";
}

}  // namespace

Result<std::filesystem::path> home_dir() {
  const char* v = std::getenv("HOME");
  if (v == nullptr) return Err{"Could not resolve $HOME: environment variable not found"};
  const std::string raw(v);
  if (!is_valid_utf8(raw))
    return Err{"Could not resolve $HOME: environment variable was not valid unicode: " + quoted_bytes(raw)};
  return std::filesystem::path(raw);
}

}  // namespace vornix
