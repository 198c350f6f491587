#include "shell/desktop/desktop_host.hpp"

#include "base/config.hpp"
#include "shell/command_table.hpp"
#include "shell/desktop/folder_chooser.hpp"
#include "shell/desktop/ui_thread.hpp"
#include "shell/desktop/web_window.hpp"
#include "shell/page_channel.hpp"
#include "tray/panel_placement.hpp"

namespace vornix {
namespace {

// Physical pixels per GDK unit on this display.
int display_scale() {
  // Only monitor 0's factor is used; with no display or monitor the scale is 1, and std::max keeps
  // it at least 1, so the later divisions by it never see zero.
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* m = display ? gdk_display_get_monitor(display, 0) : nullptr;
  return m ? std::max(1, gdk_monitor_get_scale_factor(m)) : 1;
}

// The monitor whose area holds the point, in physical pixels.
std::optional<MonitorArea> monitor_holding(double x, double y) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return std::nullopt;
  const int n = gdk_display_get_n_monitors(display);
  // Each monitor's GDK geometry is scaled by its own factor: x 1920 and width 1920 at scale 2 give
  // 3840 up to, but not including, 7680, so a point on a shared edge belongs to the monitor that
  // starts there.
  for (int i = 0; i < n; ++i) {
    GdkMonitor* m = gdk_display_get_monitor(display, i);
    if (!m) continue;
    GdkRectangle r;
    gdk_monitor_get_geometry(m, &r);
    const double s = std::max(1, gdk_monitor_get_scale_factor(m));
    const MonitorArea a{r.x * s, r.y * s, r.width * s, r.height * s};
    if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return a;
  }
  return std::nullopt;
}

}  // namespace

DesktopHost::DesktopHost(GtkApplication* app, std::function<void(int, bool)> on_exit)
    : app_(app), on_exit_(std::move(on_exit)) {}

void DesktopHost::open_outside(const std::string& url) const {
  // The opener's own call, dispatched like every call and under the opener's rule.
  if (handle_.runtime) dispatch(handle_, "plugin:opener|open_url", Json{{"url", url}}, [](Outcome) {});
}

WebWindowOptions DesktopHost::page_options(const std::string& url) {
  WebWindowOptions opts;
  opts.url = url;
  opts.allowed_origin = pages_.origin;
  // Both callbacks capture this, so the host must outlive the windows built from these options.
  opts.open_outside = [this](const std::string& u) { open_outside(u); };
  opts.on_page_message = [this](const std::string& message, std::function<void(std::string)> reply) {
    // handle_ and the token are read when each message arrives, not when the window is built.
    answer_page_message(handle_, pages_.token, message, std::move(reply));
  };
  return opts;
}

void DesktopHost::create_main_window() {
  const WindowDefinition& def = window_definition("main");
  main_ = create_web_window(app_, def, page_options(pages_.main_url));
  // Closing is caught by on_main_delete, and destroy clears main_ so later operations find no
  // window and do nothing.
  g_signal_connect(main_, "delete-event", G_CALLBACK(&DesktopHost::on_main_delete), this);
  g_signal_connect(main_, "focus-in-event", G_CALLBACK(&DesktopHost::on_focus_in), this);
  g_signal_connect(main_, "focus-out-event", G_CALLBACK(&DesktopHost::on_focus_out), this);
  g_signal_connect(main_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<DesktopHost*>(self)->main_ = nullptr;
                   }),
                   this);
  if (def.visible) {
    gtk_widget_show(main_);
    if (def.focused) gtk_window_present(GTK_WINDOW(main_));
  }
}

void DesktopHost::create_panel_window() {
  if (panel_) return;
  const WindowDefinition& def = window_definition("tray");
  WebWindowOptions opts = page_options(pages_.tray_url);
  // With main_ still null the panel gets its own web context instead of sharing the main one.
  opts.related_window = main_;
  opts.load_when_shown = true;
  panel_ = create_web_window(app_, def, opts);
  gtk_window_set_type_hint(GTK_WINDOW(panel_), GDK_WINDOW_TYPE_HINT_DIALOG);
  g_signal_connect(panel_, "focus-in-event", G_CALLBACK(&DesktopHost::on_focus_in), this);
  g_signal_connect(panel_, "focus-out-event", G_CALLBACK(&DesktopHost::on_focus_out), this);
  g_signal_connect(panel_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<DesktopHost*>(self)->panel_ = nullptr;
                   }),
                   this);
}

GtkWidget* DesktopHost::window_by_label(const std::string& label) const {
  if (label == "main") return main_;
  if (label == "tray") return panel_;
  return nullptr;
}

gboolean DesktopHost::on_main_delete(GtkWidget* w, GdkEvent*, gpointer) {
  // Closing only hides: the page and its state stay alive for the next showing.
  gtk_widget_hide(w);
  // TRUE stops GTK's default handler, which would destroy the window.
  return TRUE;
}

gboolean DesktopHost::on_focus_in(GtkWidget* w, GdkEvent*, gpointer self) {
  auto* host = static_cast<DesktopHost*>(self);
  // This flag is what lets on_focus_out tell a real focus loss from a stale one.
  if (w == host->panel_) host->panel_focused_since_shown_ = true;
  host->handle_.emit("window://focus", Json{{"label", w == host->panel_ ? "tray" : "main"}, {"focused", true}});
  // FALSE lets GTK go on with its own focus handling.
  return FALSE;
}

gboolean DesktopHost::on_focus_out(GtkWidget* w, GdkEvent*, gpointer self) {
  auto* host = static_cast<DesktopHost*>(self);
  const bool panel = w == host->panel_;
  // The panel goes away when the user turns elsewhere. A focus loss that reaches the panel before
  // it has had the focus since its last showing is the late news of an earlier hiding: the panel
  // just shown again stays.
  if (panel && host->panel_focused_since_shown_) gtk_widget_hide(w);
  host->handle_.emit("window://focus", Json{{"label", panel ? "tray" : "main"}, {"focused", false}});
  return FALSE;
}

void DesktopHost::show_main_window() {
  post_to_ui([this] {
    if (!main_) return;
    GtkWindow* w = GTK_WINDOW(main_);
    // Deiconifying first brings back a minimized window, and present raises and focuses it.
    gtk_window_deiconify(w);
    gtk_widget_show(main_);
    gtk_window_present(w);
  });
}

void DesktopHost::request_exit(int code, bool restart) {
  // A moment's delay lets the request that asked for it be answered first.
  post_to_ui([this, code, restart] {
    // The pair lives on the heap because the timeout fires after this lambda returns; the destroy
    // notify deletes it once the source is removed, 100 ms later.
    auto* data = new std::pair<DesktopHost*, std::pair<int, bool>>(this, {code, restart});
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, 100,
        [](gpointer p) -> gboolean {
          auto* d = static_cast<std::pair<DesktopHost*, std::pair<int, bool>>*>(p);
          d->first->on_exit_(d->second.first, d->second.second);
          return G_SOURCE_REMOVE;
        },
        data, [](gpointer p) { delete static_cast<std::pair<DesktopHost*, std::pair<int, bool>>*>(p); });
  });
}

std::optional<std::string> DesktopHost::pick_folder(const std::string& title) {
  std::optional<std::string> picked;
  run_on_ui_and_wait([&] {
    // The chooser gets the main window as parent only while it is visible, so it is never tied to
    // a hidden window.
    GtkWindow* parent = main_ && gtk_widget_get_visible(main_) ? GTK_WINDOW(main_) : nullptr;
    picked = choose_folder(parent, title);
  });
  return picked;
}

void DesktopHost::run_on_interface_thread(const std::function<void()>& fn) { run_on_ui_and_wait(fn); }

void DesktopHost::toggle_panel(double x, double y) {
  post_to_ui([this, x, y] {
    // The menu-bar item toggles: a visible panel is hidden, a hidden one is placed at the pointer
    // and shown.
    if (!panel_) return;
    if (gtk_widget_get_visible(panel_)) {
      gtk_widget_hide(panel_);
      return;
    }
    const int scale = display_scale();
    std::optional<PanelSize> size;
    int w = 0, h = 0;
    gtk_window_get_size(GTK_WINDOW(panel_), &w, &h);
    // The size is passed only when GTK reports one: 300 by 400 GDK units at scale 2 give 600 by
    // 800 physical pixels; panel_position returns physical pixels, so a result of (1200, 60) moves
    // the window to (600, 30).
    if (w > 0 && h > 0) size = PanelSize{static_cast<double>(w) * scale, static_cast<double>(h) * scale};
    const PanelPosition pos = panel_position(x, y, size, monitor_holding(x, y));
    gtk_window_move(GTK_WINDOW(panel_), pos.x / scale, pos.y / scale);
    // Cleared before showing, so a focus loss left over from an earlier hiding does not hide the
    // panel again at once.
    panel_focused_since_shown_ = false;
    gtk_widget_show(panel_);
    gtk_window_present(GTK_WINDOW(panel_));
  });
}

std::optional<std::pair<double, double>> DesktopHost::pointer_position() {
  std::optional<std::pair<double, double>> at;
  run_on_ui_and_wait([&] {
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return;
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    const int scale = display_scale();
    // The GDK position is scaled to physical pixels, the units toggle_panel expects; without a
    // pointer device the result stays nullopt.
    at = std::pair<double, double>{static_cast<double>(x) * scale, static_cast<double>(y) * scale};
  });
  return at;
}

void DesktopHost::hide_window(const std::string& label) {
  post_to_ui([this, label] {
    // A label other than "main" or "tray", or a window already destroyed, is ignored.
    if (GtkWidget* w = window_by_label(label)) gtk_widget_hide(w);
  });
}

}  // namespace vornix
