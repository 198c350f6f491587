#pragma once
// One spelling per path before any rule judges it: "/a//b/./c/" is "/a/b/c", so that a rule
// cannot be slipped past by writing the same path differently. ".." stays (only resolving can
// tell where it leads). A path holding a NUL byte is refused: the system would read it cut short.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace vornix {

// Repeated and trailing separators and "." components dropped ("/" stays "/", "." alone
// stays "."); "Refused: ..." for a NUL byte.
Result<std::filesystem::path> canonical_spelling(const std::filesystem::path& path);

// Text that becomes one file name: refused when empty, ".", "..", or holding a "/" or a NUL.
bool is_plain_file_name(std::string_view name);

}  // namespace vornix
