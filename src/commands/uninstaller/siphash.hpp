#pragma once
// SipHash-1-3 (one compression round per 8-byte block, three finalisation rounds), the keyed
// 64-bit hash that names the temporary icon files.
#include <cstdint>
#include <string_view>

namespace vornix {

std::uint64_t siphash13(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);

}  // namespace vornix
