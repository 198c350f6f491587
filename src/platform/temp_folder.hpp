#pragma once
// A fresh private (0700) folder under a given one, with a name no one else can have taken.
#include <filesystem>
#include <optional>
#include <string>

namespace vornix {

// `parent`/`prefix` followed by six random characters; nothing when it cannot be made.
std::optional<std::filesystem::path> make_temp_folder(const std::filesystem::path& parent, const std::string& prefix);

}  // namespace vornix
