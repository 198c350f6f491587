#include "platform/workspace.hpp"

namespace vornix {

bool post_to_interface_thread(const AppHandle&, std::function<void()>) { return false; }

std::optional<std::string> icon_png_via_workspace(const std::filesystem::path&, int) { return std::nullopt; }

std::optional<std::filesystem::path> path_for_bundle_id(const std::string&) { return std::nullopt; }

}  // namespace vornix
