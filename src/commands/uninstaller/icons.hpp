#pragma once
// Application icons as PNG data URLs: first the workspace's rendering on the interface thread
// (waited for at most 5 seconds), then the bundle's own icon file converted to a 64-pixel PNG
// in the temporary folder ("kelta-icon-{hash}.png", one file per bundle path).
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "command/command.hpp"

namespace vornix {

inline constexpr int kIconEdge = 64;

// How the workspace rendering is reached; the default is the platform's.
struct IconRoutes {
  // Posts a task to the interface thread; false when it cannot be posted.
  std::function<bool(std::function<void()>)> post;
  // The rendering itself, run on the interface thread.
  std::function<std::optional<std::string>(const std::filesystem::path&, int)> render;
  std::chrono::milliseconds wait{5000};
};
IconRoutes platform_icon_routes(const AppHandle& app);

// "kelta-icon-{hash}.png", {hash} the lowercase hex SipHash-1-3 (keys zero) of the path's
// UTF-8 bytes followed by 0xFF.
std::string icon_file_name(const std::string& bundle_path);
// The bundle's icon file: CFBundleIconFile in Contents/Resources (with ".icns" added when it has
// no extension, then as written), else the first .icns there in path order.
std::optional<std::filesystem::path> find_icon_file(const std::filesystem::path& bundle);

// A data URL, or nothing; never fails otherwise.
std::optional<std::string> extract_icon(const AppHandle& app, const std::string& bundle_path);
std::optional<std::string> extract_icon_via(const IconRoutes& routes, const std::string& bundle_path);

}  // namespace vornix
