#pragma once
#include <string>
#include <vector>

#include "lib/platform_profile.hpp"
#include "lib/result.hpp"

namespace vornix {

// The bundle first, then the chosen leftovers in the order given, in one Trash batch under the
// cleanup rule: one refusal moves nothing at all. Returns the moved paths.
Result<std::vector<std::string>> uninstall_app(const std::string& app_path, const std::vector<std::string>& residue_paths,
                                               Platform platform);

}  // namespace vornix
