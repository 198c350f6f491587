#pragma once
// How many descriptors this process may hold open at once.
#include <cstdint>
#include <optional>

namespace vornix {

// The current limit; nothing when it cannot be read or there is none.
std::optional<std::uint64_t> open_file_limit();

}  // namespace vornix
