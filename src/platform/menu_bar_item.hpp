#pragma once
// The application's item in the desktop's menu bar (on Linux a status-notifier item on the
// session bus, with its menu exported over dbusmenu). Create it on the interface thread; its
// handlers run there too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/rgba_image.hpp"

namespace vornix {

struct MenuBarEntry {
  std::string id;
  std::string text;
};

struct MenuBarItemSpec {
  std::string id;
  std::string name;     // the item's own name, for hosts that list items
  std::string tooltip;  // until the first set_tooltip
  RgbaImage icon;
  std::vector<MenuBarEntry> menu;
  std::function<void(const std::string& entry_id)> on_menu;
  // A left click, on release, with the pointer's place in physical pixels.
  std::function<void(double x, double y)> on_left_click;
};

class MenuBarItem {
 public:
  virtual ~MenuBarItem() = default;
  // The text shown beside the icon, and the tooltip. Callable from any thread; failures ignored.
  virtual void set_title(const std::string& title) = 0;
  virtual void set_tooltip(const std::string& tooltip) = 0;
};

Result<std::unique_ptr<MenuBarItem>> create_menu_bar_item(MenuBarItemSpec spec);

}  // namespace vornix
