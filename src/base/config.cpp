/*
 * Builds the application's fixed configuration once, on first call to built_in_config, and keeps
 * it in a function-local static that lives for the whole program. The main window is added first
 * and the tray window second. window_definition searches these windows by label and falls back to
 * the first one when none matches. build_arch reports the processor architecture chosen by the
 * compiler's predefined macros.
 */
#include "base/config.hpp"

#include <stdexcept>

namespace vornix {
namespace {

AppConfig make_config() {
  AppConfig c;
  c.identifier = kIdentifier;
  c.product_name = kProductName;
  c.version = kVersion;
  c.minimum_system = "11.0";
  c.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                    "icons/icon.ico"};

  WindowDefinition main;
  main.label = "main";
  main.url = "index.html";
  main.title = "Vornix";
  main.width = 1100;
  main.height = 720;
  main.min_width = 900;
  main.min_height = 600;
  main.overlay_title_bar = true;
  main.hidden_title = true;
  // The main window must stay first: window_definition falls back to windows.front(), so an
  // unknown label gets these settings.
  c.windows.push_back(main);

  WindowDefinition tray;
  tray.label = "tray";
  tray.url = "index.html?window=tray";
  tray.title = "Vornix";
  tray.width = 380;
  tray.height = 600;
  tray.resizable = false;
  tray.maximizable = false;
  tray.minimizable = false;
  // The tray window starts hidden and unfocused, with no frame, shadow or taskbar entry, and stays
  // above other windows.
  tray.visible = false;
  tray.focused = false;
  tray.decorations = false;
  tray.shadow = false;
  tray.transparent = true;
  tray.always_on_top = true;
  tray.skip_taskbar = true;
  tray.in_configuration = false;
  c.windows.push_back(tray);

  c.updater.endpoints = {"https://updates.vornix.app/releases/latest.json"};
  c.updater.public_key =
      "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgRjM3MzRGNEU0MEU0RThFNApSV1RrNk9SQVRrOXo4eHpyUHNXVk8xTSsySGlzTnpCL2JEOFlQQWwrL1lEOG9NREhhRjQ4MzVLego=";
  return c;
}

}  // namespace

const AppConfig& built_in_config() {
  static const AppConfig config = make_config();
  return config;
}

const WindowDefinition& window_definition(const std::string& label) {
  for (const auto& w : built_in_config().windows)
    if (w.label == label) return w;
  // The fallback runs for an empty or unknown label too, so callers always get a window, never an
  // error.
  return built_in_config().windows.front();
}

const char* build_arch() {
#if defined(__aarch64__)
  return "aarch64";
#elif defined(__x86_64__)
  return "x86_64";
#elif defined(__i386__)
  return "x86";
#elif defined(__arm__)
  return "arm";
#else
  return "unknown";
#endif
}

}  // namespace vornix
