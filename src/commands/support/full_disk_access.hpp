#pragma once
// The Full Disk Access probe: the program holds it when it can read any of a few files and
// folders that macOS guards with its privacy controls. Read-only; never fails.
#include <filesystem>

namespace vornix {

// Granted where the system has no such control; otherwise probes under HOME (false when HOME
// is unset).
bool full_disk_access_granted();
// The same with the system's side given: true asks the probe as macOS would (tests use it to
// get a refusal on any system).
bool full_disk_access_granted(bool system_has_control);
// Probes under the given home folder.
bool full_disk_access_granted_in(const std::filesystem::path& home);

}  // namespace vornix
