#pragma once
// The BSD file-flags word of a path (links followed). Systems without such flags report 0 for
// any file whose metadata can be read.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vornix {

constexpr std::uint32_t kHiddenFileFlag = 0x8000;  // UF_HIDDEN

std::optional<std::uint32_t> file_flags(const std::filesystem::path& path);

}  // namespace vornix
