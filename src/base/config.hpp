#pragma once
// The configuration built into the program: identity, windows, updater. There is no
// configuration file.
#include <string>
#include <vector>

namespace vornix {

inline constexpr const char* kIdentifier = "app.vornix";
inline constexpr const char* kProductName = "Vornix";
inline constexpr const char* kVersion = "0.1.57";

struct WindowDefinition {
  std::string label;
  std::string url;  // page inside the embedded front end
  std::string title;
  double width = 0, height = 0;
  double min_width = 0, min_height = 0;  // 0: no minimum
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool visible = true, focused = true;
  bool decorations = true, shadow = true, transparent = false, always_on_top = false;
  bool skip_taskbar = false;
  bool overlay_title_bar = false, hidden_title = false;
  bool in_configuration = true;  // false: created in code by the menu-bar item
};

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string public_key;  // minisign public key file, two lines, as one Base64 text
};

struct AppConfig {
  std::string identifier;
  std::string product_name;
  std::string version;
  std::string minimum_system;
  std::vector<std::string> bundle_icons;
  std::vector<WindowDefinition> windows;  // "main" first, then the panel "tray"
  UpdaterSettings updater;
  int dev_server_port = 1420;
};

const AppConfig& built_in_config();
const WindowDefinition& window_definition(const std::string& label);

// The architecture the binary was built for, in the naming the diagnostics use ("aarch64",
// "x86_64").
const char* build_arch();

}  // namespace vornix
