#pragma once
#include <string>
#include <vector>

#include "base/platform_profile.hpp"
#include "base/result.hpp"
#include "commands/uninstaller/package_removal.hpp"

namespace vornix {

// The bundle first, then the chosen leftovers in the order given, in one Trash batch under the
// cleanup rule: one refusal moves nothing at all. Returns the moved paths.
Result<std::vector<std::string>> uninstall_app(const std::string& app_path, const std::vector<std::string>& residue_paths,
                                               Platform platform);

// A Linux application by its kind. An AppImage or a user's own entry goes to the Trash with its
// leftovers, as above. Otherwise its package system removes it (asking for authorisation where
// it must), and only then do the leftovers go to the Trash; leftovers the Trash would refuse
// stop everything before the removal starts. Returns the paths moved to the Trash.
Result<std::vector<std::string>> uninstall_linux_app(const std::string& app_path,
                                                     const std::vector<std::string>& residue_paths, AppKind kind,
                                                     const std::string& bundle_id, const std::string& package = {});

}  // namespace vornix
