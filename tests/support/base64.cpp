/*
 * Encodes and decodes standard base64. The encoder packs every 3 bytes into 24 bits and emits four
 * 6-bit symbols, padding the tail. The decoder accumulates 6 bits per symbol and emits a byte
 * whenever 8 are held.
 */
#include "support/base64.hpp"

#include <cstdint>

namespace vornix::testing {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64(const std::string& bytes) {
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int k = 18; k >= 0; k -= 6) out += kAlphabet[(v >> k) & 63];
  }
  // One leftover byte gives two symbols and "==", two give three and "=". For example, "M" (0x4D)
  // gives indices 19 and 16, so "TQ==".
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string base64_decode(const std::string& text) {
  const std::string abc = kAlphabet;
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    // Stops at padding; leftover bits that do not fill a byte are dropped.
    if (c == '=') break;
    acc = (acc << 6) | static_cast<std::uint32_t>(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  return out;
}

}  // namespace vornix::testing
