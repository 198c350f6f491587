#pragma once
// The two system answers the permissions listing depends on. Both are narrow stand-ins until
// the shared probe and the workspace lookup are available to this module.
#include <filesystem>
#include <optional>
#include <string>

namespace vornix {

// Whether the program can read the files that only Full Disk Access opens (under HOME).
bool permissions_fda_probe();

// The application bundle the system associates with a bundle identifier; none where the
// platform has no such registry.
std::optional<std::filesystem::path> permissions_bundle_lookup(const std::string& bundle_id);

}  // namespace vornix
