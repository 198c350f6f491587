#pragma once
// The desktop workspace: icons of files rendered by the system and applications looked up by
// bundle identifier. macOS: NSWorkspace, whose image work must run on the interface (main)
// thread. Linux: no rendering workspace; applications are found by desktop-file id in the
// folders of desktop entries (application_dirs.hpp).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vornix {

struct AppHandle;

// Posts `task` to the interface thread's event loop. False when it cannot be posted (Linux:
// always, the window shell has no native event loop there).
bool post_to_interface_thread(const AppHandle& app, std::function<void()> task);

// The workspace's icon for the file at `path`, drawn at edge × edge points and encoded as PNG.
// Must run on the interface thread.
std::optional<std::string> icon_png_via_workspace(const std::filesystem::path& path, int edge);

// The bundle path of the application registered for `bundle_id`, if any.
std::optional<std::filesystem::path> path_for_bundle_id(const std::string& bundle_id);

}  // namespace vornix
