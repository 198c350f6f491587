/*
 * Turns an application bundle into a PNG data URL. extract_icon_via first asks its routes to
 * render the bundle on the interface thread and waits up to routes.wait for the answer. When that
 * gives nothing, it finds the bundle's icon file, converts it to a kIconEdge-pixel PNG in the
 * system temporary folder, and reads that file back. The temporary name is hashed from the bundle
 * path, so each path maps to one file name.
 */
#include "commands/uninstaller/icons.hpp"

#include <cinttypes>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "commands/uninstaller/data_url.hpp"
#include "commands/uninstaller/info_plist.hpp"
#include "commands/uninstaller/siphash.hpp"
#include "fs_walk/list_dir.hpp"
#include "platform/bounded_read.hpp"
#include "platform/icon_convert.hpp"
#include "platform/temp_dir.hpp"
#include "platform/workspace.hpp"

namespace vornix {
namespace fs = std::filesystem;
namespace {

// A name from the bundle's own property list must stay inside its Resources folder: an
// absolute name would replace the folder and ".." would climb out of it.
bool stays_inside(const fs::path& name) {
  if (name.is_absolute()) return false;
  for (const auto& part : name)
    if (part == "..") return false;
  return true;
}

bool path_exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// The rendering on the interface thread, through a one-shot channel; nothing when the post
// fails, the wait runs out, or the answer is too short to be a PNG.
std::optional<std::string> rendered_icon(const IconRoutes& routes, const fs::path& bundle) {
  if (!routes.post || !routes.render) return std::nullopt;
  // The promise is shared so that the posted task can still set it after this function has stopped
  // waiting and returned.
  auto channel = std::make_shared<std::promise<std::optional<std::string>>>();
  auto answer = channel->get_future();
  auto render = routes.render;
  const bool posted = routes.post([channel, render, bundle] {
    try {
      // The catch keeps a renderer's exception from escaping on the interface thread; the waiter
      // then gets nothing.
      channel->set_value(render(bundle, kIconEdge));
    } catch (...) {
      channel->set_value(std::nullopt);
    }
  });
  if (!posted) return std::nullopt;
  if (answer.wait_for(routes.wait) != std::future_status::ready) return std::nullopt;
  auto png = answer.get();
  // Eight bytes or fewer cannot hold more than the PNG signature.
  if (!png || png->size() <= 8) return std::nullopt;
  return png;
}

}  // namespace

IconRoutes platform_icon_routes(const AppHandle& app) {
  IconRoutes r;
  r.post = [app](std::function<void()> task) { return post_to_interface_thread(app, std::move(task)); };
  r.render = [](const fs::path& p, int edge) { return icon_png_via_workspace(p, edge); };
  return r;
}

std::string icon_file_name(const std::string& bundle_path) {
  std::string bytes = bundle_path;
  // The extra byte is hashed with the path. snprintf writes at most 16 hex digits plus the
  // terminator into the 17-byte buffer.
  bytes.push_back('\xff');
  char hex[17];
  std::snprintf(hex, sizeof hex, "%" PRIx64, siphash13(0, 0, bytes));
  return std::string("kelta-icon-") + hex + ".png";
}

std::optional<fs::path> find_icon_file(const fs::path& bundle) {
  const fs::path resources = bundle / "Contents" / "Resources";
  if (const auto plist = read_info_plist(bundle)) {
    const auto name = plist->str("CFBundleIconFile");
    if (name && !name->empty() && stays_inside(*name)) {
      fs::path a = resources / *name;
      if (!a.has_extension()) a += ".icns";
      if (path_exists(a)) return a;
      const fs::path b = resources / *name;
      if (path_exists(b)) return b;
    }
  }
  // Without a usable CFBundleIconFile, any Resources entry with an .icns extension in any ASCII
  // case is a candidate, and the smallest path wins, whatever the listing order.
  std::vector<fs::path> found;
  const auto items = list_dir(resources);
  if (!items) return std::nullopt;
  for (const DirItem& item : *items) {
    fs::path path = resources / item.name;
    const std::string ext = path.extension().string();
    if (ext.size() == 5 && ascii_iequal(ext.substr(1), "icns")) found.push_back(std::move(path));
  }
  if (found.empty()) return std::nullopt;
  return *std::min_element(found.begin(), found.end());
}

std::optional<std::string> extract_icon_via(const IconRoutes& routes, const std::string& bundle_path) {
  const fs::path bundle(bundle_path);
  if (auto png = rendered_icon(routes, bundle)) return png_data_url(*png);

  const auto icon = find_icon_file(bundle);
  if (!icon) return std::nullopt;
  const fs::path out = system_temp_dir() / icon_file_name(bundle_path);
  if (!convert_icon_to_png(*icon, out, kIconEdge)) return std::nullopt;
  // The converted file is read back whole; an empty or unreadable file gives nothing.
  const auto png = read_bounded(out);
  if (!png || png->empty()) return std::nullopt;
  return png_data_url(*png);
}

std::optional<std::string> extract_icon(const AppHandle& app, const std::string& bundle_path) {
  return extract_icon_via(platform_icon_routes(app), bundle_path);
}

}  // namespace vornix
