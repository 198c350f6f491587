#pragma once
// The system's folder for temporary files. Not taken from TMPDIR: HOME is the only
// environment variable the program reads.
#include <filesystem>

namespace vornix {

std::filesystem::path system_temp_dir();

}  // namespace vornix
