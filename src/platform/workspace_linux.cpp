#include "platform/workspace.hpp"

#include "platform/application_dirs.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

bool post_to_interface_thread(const AppHandle&, std::function<void()>) { return false; }

std::optional<std::string> icon_png_via_workspace(const std::filesystem::path&, int) { return std::nullopt; }

// The desktop's registry of applications is its folders of desktop entries.
std::optional<std::filesystem::path> path_for_bundle_id(const std::string& bundle_id) {
  const auto home = home_dir();
  if (!home) return std::nullopt;
  return find_desktop_file(linux_application_dirs(*home), bundle_id);
}

}  // namespace vornix
