#pragma once
// Bytes as hexadecimal digits, two per byte, high half first.
#include <cstddef>
#include <string>

namespace vornix {

enum class HexCase : bool { lower, upper };

inline void append_hex(std::string& out, unsigned char byte, HexCase hex_case = HexCase::lower) {
  const char* digits = hex_case == HexCase::upper ? "0123456789ABCDEF" : "0123456789abcdef";
  out.push_back(digits[byte >> 4]);
  out.push_back(digits[byte & 15]);
}

inline std::string hex_lower(const unsigned char* bytes, std::size_t size) {
  std::string out;
  out.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) append_hex(out, bytes[i]);
  return out;
}

}  // namespace vornix
