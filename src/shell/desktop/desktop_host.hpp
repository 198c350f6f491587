#pragma once
// The native windows behind the window operations that commands and the menu-bar item use.
// Every operation may be called from any thread; window work happens on the interface thread.
#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "command/command.hpp"
#include "shell/desktop/web_window.hpp"

namespace vornix {

class DesktopHost final : public WindowHost {
 public:
  struct Pages {
    std::string main_url, tray_url, origin;
    std::string token;  // what the pages' messages must carry
  };

  DesktopHost(GtkApplication* app, std::function<void(int code, bool restart)> on_exit);

  void set_app_handle(const AppHandle& handle) { handle_ = handle; }
  void set_pages(Pages pages) { pages_ = std::move(pages); }

  // The main window of the configuration, shown and focused. Interface thread.
  void create_main_window();
  // The panel window "tray", hidden; nothing happens when it exists already. Interface thread.
  void create_panel_window();

  void show_main_window() override;
  void request_exit(int code, bool restart) override;
  std::optional<std::string> pick_folder(const std::string& title) override;
  void run_on_interface_thread(const std::function<void()>& fn) override;
  void toggle_panel(double pointer_x, double pointer_y) override;
  std::optional<std::pair<double, double>> pointer_position() override;
  void hide_window(const std::string& label) override;

 private:
  GtkWidget* window_by_label(const std::string& label) const;
  void open_outside(const std::string& url) const;
  // What both windows' pages share: the origin they stay in and their command channel.
  WebWindowOptions page_options(const std::string& url);
  static gboolean on_main_delete(GtkWidget* w, GdkEvent*, gpointer self);
  static gboolean on_focus_in(GtkWidget* w, GdkEvent*, gpointer self);
  static gboolean on_focus_out(GtkWidget* w, GdkEvent*, gpointer self);

  GtkApplication* app_;
  Pages pages_;
  std::function<void(int, bool)> on_exit_;
  AppHandle handle_;
  GtkWidget* main_ = nullptr;
  GtkWidget* panel_ = nullptr;
  // Whether the panel has had the focus since it was last shown (interface thread only).
  bool panel_focused_since_shown_ = false;
};

}  // namespace vornix
