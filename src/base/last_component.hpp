#pragma once
// The last component of a path as raw bytes, the way paths name themselves in results:
// trailing separators and "." components are ignored; "/", "", "." and a path ending in ".."
// have none.
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

std::optional<std::string> last_component(std::string_view path);

// `parent` joined with one entry name: no separator is doubled when `parent` ends with one.
std::string join_name(std::string_view parent, std::string_view name);

}  // namespace vornix
