#pragma once
#include <filesystem>

#include "base/result.hpp"

namespace vornix {

// The home folder is the value of HOME and nothing else. Fails with
// "Could not resolve $HOME: {error}" when it is missing or not valid Unicode.
Result<std::filesystem::path> home_dir();

}  // namespace vornix
