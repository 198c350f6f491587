#include "shell/desktop/web_window.hpp"

#include <webkit2/webkit2.h>

namespace vornix {
namespace {

struct PolicyData {
  std::string origin;
  std::function<void(const std::string&)> open_outside;
};

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The page may only move within the bridge's origin: anything else would run outside pages
// with the page's access to the bridge. Outside https links open in the browser instead.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  auto* pd = static_cast<PolicyData*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = uri ? uri : "";
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && starts_with(url, pd->origin + "/")) return FALSE;
  webkit_policy_decision_ignore(decision);
  if (starts_with(url, "https://") && pd->open_outside) pd->open_outside(url);
  return TRUE;
}

}  // namespace

GtkWidget* create_web_window(GtkApplication* app, const WindowDefinition& def, const WebWindowOptions& opts) {
  GtkWidget* win = def.in_configuration ? gtk_application_window_new(app) : gtk_window_new(GTK_WINDOW_TOPLEVEL);
  if (!def.in_configuration) gtk_window_set_application(GTK_WINDOW(win), app);
  GtkWindow* w = GTK_WINDOW(win);
  gtk_window_set_title(w, def.title.c_str());
  gtk_window_set_role(w, def.label.c_str());  // lets the desktop (and tests) tell the windows apart
  gtk_window_set_default_size(w, static_cast<int>(def.width), static_cast<int>(def.height));
  gtk_window_set_resizable(w, def.resizable);
  gtk_window_set_decorated(w, def.decorations);
  gtk_window_set_keep_above(w, def.always_on_top);
  gtk_window_set_skip_taskbar_hint(w, def.skip_taskbar);
  gtk_window_set_skip_pager_hint(w, def.skip_taskbar);
  gtk_window_set_accept_focus(w, TRUE);
  if (def.min_width > 0 && def.min_height > 0) {
    GdkGeometry hints{};
    hints.min_width = static_cast<int>(def.min_width);
    hints.min_height = static_cast<int>(def.min_height);
    gtk_window_set_geometry_hints(w, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
  if (!def.resizable) gtk_widget_set_size_request(win, static_cast<int>(def.width), static_cast<int>(def.height));
  if (def.transparent) {
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(win))) gtk_widget_set_visual(win, rgba);
    gtk_widget_set_app_paintable(win, TRUE);
  }

  GtkWidget* view = opts.related_window
                        ? webkit_web_view_new_with_related_view(WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(opts.related_window))))
                        : webkit_web_view_new();
  if (def.transparent) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view), &clear);
  }
  auto* pd = new PolicyData{opts.allowed_origin, opts.open_outside};
  g_signal_connect_data(view, "decide-policy", G_CALLBACK(on_decide_policy), pd,
                        [](gpointer p, GClosure*) { delete static_cast<PolicyData*>(p); }, GConnectFlags(0));
  gtk_container_add(GTK_CONTAINER(win), view);
  gtk_widget_show(view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), opts.url.c_str());
  return win;
}

}  // namespace vornix
