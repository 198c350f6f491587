#pragma once
// The menu-bar item with its menu and its panel window, created once by the setup hook.
#include <memory>
#include <optional>

#include "command/command.hpp"
#include "platform/menu_bar_item.hpp"
#include "tray/metrics_updater.hpp"

namespace vornix {

inline constexpr const char* kTrayId = "kelta-tray";
inline constexpr const char* kMenuOpenId = "kelta_tray_open";
inline constexpr const char* kMenuPanelId = "kelta_tray_panel";
inline constexpr const char* kMenuQuitId = "kelta_tray_quit";

// What the item's menu holds, in order. Many Linux menu-bar hosts send no left click to an item
// (they open its menu instead), so the panel is offered in the menu as well.
std::vector<MenuBarEntry> tray_menu_entries();

// Acts on a menu entry: open the main window, show the panel under the pointer, or quit with
// code 0. Other ids are ignored.
void handle_tray_menu(const AppHandle& app, const std::string& entry_id);

// Un-minimises, shows and focuses the main window.
void show_main_window(const AppHandle& app);

// Builds the menu-bar item (the panel window must already exist) and starts the metrics
// updater. Runs on the interface thread; fails when the item or its menu cannot be built.
Result<std::unique_ptr<MenuBarItem>> create_tray(const AppHandle& app, TemperatureSource temperature);

}  // namespace vornix
