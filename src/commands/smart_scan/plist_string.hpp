#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace vornix {

// The string stored under `key` in a binary or XML property list whose root is a dictionary.
// Nothing when the file cannot be read or parsed, or the value is missing or not a string.
std::optional<std::string> plist_string(const std::filesystem::path& file, const std::string& key);

}  // namespace vornix
