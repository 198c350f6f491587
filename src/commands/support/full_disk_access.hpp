#pragma once
// The Full Disk Access probe: the program holds it when it can read any of a few files and
// folders that macOS guards with its privacy controls. Read-only; never fails.
#include <filesystem>

namespace vornix {

// Probes under HOME; false when HOME is unset.
bool full_disk_access_granted();
// Probes under the given home folder.
bool full_disk_access_granted_in(const std::filesystem::path& home);

}  // namespace vornix
