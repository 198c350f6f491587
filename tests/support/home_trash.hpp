#pragma once
// Where the desktop's Trash keeps trashed items for the test's HOME (the home Trash's files/).
#include <filesystem>

#include "support/home_trash.hpp"
#include "support/test_env.hpp"

namespace vornix::testing {

inline std::filesystem::path home_trash_files() { return test_home() / ".local/share/Trash/files"; }

}  // namespace vornix::testing
