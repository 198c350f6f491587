#include "shell/desktop/web_window.hpp"

#include <webkit2/webkit2.h>

#include "shell/desktop/ui_thread.hpp"

namespace vornix {
namespace {

// Past this the web process gives back its caches and collects garbage (the page itself needs
// far less; the limit only stops caches from growing with the machine's memory).
constexpr unsigned kWebMemoryLimitMb = 200;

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

constexpr const char* kPendingUrl = "vornix-pending-url";
constexpr const char* kChannel = "vornix";
constexpr const char* kChannelData = "vornix-channel";

using PageMessageHandler = std::function<void(const std::string&, std::function<void(std::string)>)>;

// A message's answer, returned to the page on the interface thread, where the web view lives.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
};

void return_reply(PendingReply* p, const std::string& text) {
  JSCValue* v = jsc_value_new_string(p->context, text.c_str());
  webkit_script_message_reply_return_value(p->reply, v);
  g_object_unref(v);
  webkit_script_message_reply_unref(p->reply);
  g_object_unref(p->context);
  delete p;
}

gboolean on_page_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto* handler = static_cast<PageMessageHandler*>(data);
  auto* p = new PendingReply{webkit_script_message_reply_ref(reply), JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)))};
  // Anything but JSON text reads as text the channel refuses (an object reads "[object Object]").
  gchar* text = jsc_value_to_string(value);
  const std::string message = text ? text : "";
  g_free(text);
  (*handler)(message, [p](std::string answer) { post_to_ui([p, answer = std::move(answer)] { return_reply(p, answer); }); });
  return TRUE;
}

// The page's command channel, once per content manager (a related view shares its manager).
// Only pages of the bridge's origin are ever loaded (see on_decide_policy), and each message
// still carries the token.
void open_channel(WebKitWebView* view, const PageMessageHandler& on_message) {
  WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(view);
  if (g_object_get_data(G_OBJECT(ucm), kChannelData) != nullptr) return;
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(ucm, kChannel, nullptr)) return;
  auto* handler = new PageMessageHandler(on_message);
  g_object_set_data_full(G_OBJECT(ucm), kChannelData, handler, [](gpointer h) { delete static_cast<PageMessageHandler*>(h); });
  const std::string signal = std::string("script-message-with-reply-received::") + kChannel;
  g_signal_connect(ucm, signal.c_str(), G_CALLBACK(on_page_message), handler);
}

// The context both windows share (the panel's view is related to the main one, so one web
// process serves both pages), made for one local page: no resource or page caches beyond the
// document itself, and caches given back under a modest memory ceiling instead of growing with
// the machine's memory. It lives as long as the program.
WebKitWebContext* new_page_context() {
  WebKitMemoryPressureSettings* pressure = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(pressure, kWebMemoryLimitMb);
  webkit_website_data_manager_set_memory_pressure_settings(pressure);
  auto* ctx = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", pressure, nullptr));
  webkit_memory_pressure_settings_free(pressure);
  webkit_web_context_set_cache_model(ctx, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return ctx;
}

// What the page never uses is not started: media, WebGL, audio, real-time communication, the
// back-forward cache, developer tools, full screen. The page is drawn without the GL compositor:
// it has no video, 3D or long animation to gain from it, and where the GL is software (no GPU,
// a remote or virtual display) compositing every frame costs several times the drawing itself.
void trim_settings(WebKitWebView* view) {
  WebKitSettings* s = webkit_web_view_get_settings(view);
  webkit_settings_set_hardware_acceleration_policy(s, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_webgl(s, FALSE);
  webkit_settings_set_enable_webaudio(s, FALSE);
  webkit_settings_set_enable_media(s, FALSE);
  webkit_settings_set_enable_mediasource(s, FALSE);
  webkit_settings_set_enable_media_stream(s, FALSE);
  webkit_settings_set_enable_media_capabilities(s, FALSE);
  webkit_settings_set_enable_encrypted_media(s, FALSE);
  webkit_settings_set_enable_webrtc(s, FALSE);
  webkit_settings_set_enable_page_cache(s, FALSE);
  webkit_settings_set_enable_developer_extras(s, FALSE);
  webkit_settings_set_enable_fullscreen(s, FALSE);
}

void load_pending(GtkWidget*, gpointer view) {
  auto* url = static_cast<const char*>(g_object_get_data(G_OBJECT(view), kPendingUrl));
  if (url == nullptr) return;
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url);
  g_object_set_data(G_OBJECT(view), kPendingUrl, nullptr);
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
                        : webkit_web_view_new_with_context(new_page_context());
  trim_settings(WEBKIT_WEB_VIEW(view));
  if (def.transparent) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view), &clear);
  }
  if (opts.on_page_message) open_channel(WEBKIT_WEB_VIEW(view), opts.on_page_message);
  auto* pd = new PolicyData{opts.allowed_origin, opts.open_outside};
  g_signal_connect_data(view, "decide-policy", G_CALLBACK(on_decide_policy), pd,
                        [](gpointer p, GClosure*) { delete static_cast<PolicyData*>(p); }, GConnectFlags(0));
  gtk_container_add(GTK_CONTAINER(win), view);
  gtk_widget_show(view);
  if (opts.load_when_shown) {
    g_object_set_data_full(G_OBJECT(view), kPendingUrl, g_strdup(opts.url.c_str()), g_free);
    g_signal_connect(win, "map", G_CALLBACK(load_pending), view);
  } else {
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), opts.url.c_str());
  }
  return win;
}

}  // namespace vornix
