#include "tray/tray.hpp"

#include "base/config.hpp"
#include "base/try.hpp"
#include "tray/tray_icon.hpp"

namespace vornix {

std::vector<MenuBarEntry> tray_menu_entries() {
  return {{kMenuOpenId, "Open Vornix"}, {kMenuPanelId, "Show Panel"}, {kMenuQuitId, "Quit"}};
}

void show_main_window(const AppHandle& app) {
  if (app.windows) app.windows->show_main_window();
}

void handle_tray_menu(const AppHandle& app, const std::string& entry_id) {
  if (app.windows == nullptr) return;
  if (entry_id == kMenuOpenId) {
    show_main_window(app);
  } else if (entry_id == kMenuQuitId) {
    app.windows->request_exit(0, false);
  } else if (entry_id == kMenuPanelId) {
    // The pointer is where the menu was just used, next to the item: the same place a click
    // on the item would give.
    const auto at = app.windows->pointer_position().value_or(std::pair<double, double>{0, 0});
    app.windows->toggle_panel(at.first, at.second);
  }
}

Result<std::unique_ptr<MenuBarItem>> create_tray(const AppHandle& app, TemperatureSource temperature) {
  MenuBarItemSpec spec;
  spec.id = kTrayId;
  spec.name = kProductName;
  spec.tooltip = kProductName;
  spec.icon = tray_icon();
  spec.menu = tray_menu_entries();
  spec.on_menu = [app](const std::string& id) { handle_tray_menu(app, id); };
  spec.on_left_click = [app](double x, double y) {
    if (app.windows) app.windows->toggle_panel(x, y);
  };
  auto item = TRY(create_menu_bar_item(std::move(spec)));
  MenuBarItem* raw = item.get();
  // The item lives as long as the application, so the thread may keep the raw pointer.
  spawn_metrics_updater(
      [raw](const MenuBarTexts& t) {
        raw->set_title(t.title);
        raw->set_tooltip(t.tooltip);
      },
      std::move(temperature));
  return item;
}

}  // namespace vornix
