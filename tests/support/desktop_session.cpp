/*
 * Builds a private graphical desktop for tests. It starts an Xvfb X server on a display it picks
 * and, optionally, a session D-Bus daemon plus a background thread that owns the
 * StatusNotifierWatcher name so a tray item can register. The constructor starts these in order
 * and exports DISPLAY, XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS for programs launched later;
 * ready_ is set only if every step worked, otherwise failure_ names the failed step. Queries read
 * windows through Xlib and reach the registered item over the watcher's bus connection. The
 * registration and label state is shared between the watcher thread and the test thread under one
 * mutex.
 */
#include "support/desktop_session.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "platform/process.hpp"
#include "support/build_paths.hpp"
#include "support/test_env.hpp"


namespace vornix::testing {
namespace {

// The bus name start_watcher requests; items look for this owner to register.
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
// Introspection data for the watcher interface; only its first interface is registered on
// /StatusNotifierWatcher.
constexpr const char* kWatcherXml = R"xml(<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
</node>)xml";

// A bus that starts no services of its own, so nothing outlives the test.
constexpr const char* kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Starts a program that ends with the test process, even when the test dies. `keep_fd` stays
// open in the child; everything else of ours is closed on exec.
pid_t spawn_child(const std::vector<std::string>& argv, int keep_fd = -1) {
  std::vector<char*> cargv;
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  // The parent pid is taken before fork so the child can tell the parent already died before prctl
  // ran, when no death signal would come. It exits 127 in that case.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) ::_exit(127);
  // stdin becomes /dev/null, while stdout and stderr stay inherited.
  const int devnull = ::open("/dev/null", O_RDONLY);
  if (devnull >= 0) ::dup2(devnull, 0);
  if (keep_fd >= 0) ::fcntl(keep_fd, F_SETFD, 0);
  ::execvp(cargv[0], cargv.data());
  ::_exit(127);
}

// Starts a program whose first line on `fd` (a pipe it inherits) tells where it listens.
pid_t spawn_with_pipe(std::vector<std::string> argv, const std::string& fd_placeholder, std::string& first_line) {
  int p[2];
  // Both ends are close-on-exec, so only the write end, handed over as keep_fd, reaches the child.
  if (::pipe2(p, O_CLOEXEC) != 0) return -1;
  for (auto& a : argv) {
    const auto at = a.find(fd_placeholder);
    // Each argument holding the placeholder gets the write end's number, e.g.
    // "--print-address=@FD@" becomes "--print-address=5" when the pipe's write end is descriptor
    // 5.
    if (at != std::string::npos) a.replace(at, fd_placeholder.size(), std::to_string(p[1]));
  }
  const pid_t pid = spawn_child(argv, p[1]);
  ::close(p[1]);
  if (pid < 0) {
    ::close(p[0]);
    return -1;
  }
  std::string text;
  char buf[256];
  // Reads until a newline arrives, waiting at most 30 s for each read. A timeout or end of file
  // keeps whatever was gathered.
  while (text.find('\n') == std::string::npos) {
    pollfd pf{p[0], POLLIN, 0};
    if (::poll(&pf, 1, 30000) <= 0) break;
    const ssize_t r = ::read(p[0], buf, sizeof buf);
    if (r <= 0) break;
    text.append(buf, static_cast<std::size_t>(r));
  }
  ::close(p[0]);
  // Without a newline the whole text is kept; an empty line tells the caller the program never
  // announced itself.
  first_line = text.substr(0, text.find('\n'));
  return pid;
}

// Windows come and go while the tests look at them; a vanished window is no reason to end.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// Sends SIGTERM, then polls every 50 ms up to 100 times (about 5 s) before SIGKILL and a blocking
// wait. The process is always reaped.
void stop_process(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) != 0) return;
    ::usleep(50 * 1000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// Converts a D-Bus property value to JSON. Strings and object paths become strings, booleans and
// 32-bit integers become numbers, and pixmap arrays and the tooltip tuple become arrays. Any other
// type becomes its printed text.
Json to_json(GVariant* v) {
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING) || g_variant_is_of_type(v, G_VARIANT_TYPE_OBJECT_PATH))
    return Json(g_variant_get_string(v, nullptr));
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_BOOLEAN)) return Json(static_cast<bool>(g_variant_get_boolean(v)));
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_INT32)) return Json(g_variant_get_int32(v));
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32)) return Json(g_variant_get_uint32(v));
  if (g_variant_is_of_type(v, G_VARIANT_TYPE("a(iiay)"))) {
    // Each pixmap as [width, height, byte count, count of fully white opaque-or-clear pixels].
    Json out = Json::array();
    GVariantIter it;
    g_variant_iter_init(&it, v);
    while (GVariant* one = g_variant_iter_next_value(&it)) {
      gint32 w = 0, h = 0;
      GVariant* bytes = nullptr;
      g_variant_get(one, "(ii@ay)", &w, &h, &bytes);
      gsize n = 0;
      const auto* data = static_cast<const guint8*>(g_variant_get_fixed_array(bytes, &n, 1));
      std::size_t white = 0, visible = 0;
      // Steps 4 bytes per pixel. A zero first byte skips the pixel; otherwise it counts as
      // visible, and as white when its other three bytes are all 255. Each entry becomes [width,
      // height, byte count, visible, white], and a trailing partial pixel is ignored.
      for (gsize i = 0; i + 3 < n; i += 4) {
        if (data[i] == 0) continue;
        ++visible;
        if (data[i + 1] == 255 && data[i + 2] == 255 && data[i + 3] == 255) ++white;
      }
      out.push_back(Json{w, h, n, visible, white});
      g_variant_unref(bytes);
      g_variant_unref(one);
    }
    return out;
  }
  // The tooltip tuple (icon name, pixmaps, title, text) becomes a 4-element array, with its
  // pixmaps converted as above.
  if (g_variant_is_of_type(v, G_VARIANT_TYPE("(sa(iiay)ss)"))) {
    const gchar *icon = nullptr, *title = nullptr, *text = nullptr;
    GVariant* pix = nullptr;
    g_variant_get(v, "(&s@a(iiay)&s&s)", &icon, &pix, &title, &text);
    Json out = Json{icon, to_json(pix), title, text};
    g_variant_unref(pix);
    return out;
  }
  // The printed form includes type annotations.
  gchar* printed = g_variant_print(v, TRUE);
  Json out(printed);
  g_free(printed);
  return out;
}

}  // namespace

// Owns every process and handle of the session, so the destructor can release them in a fixed
// order.
struct DesktopSession::Impl {
  // Both are -1 until started; stop_process ignores values of zero or below.
  pid_t xvfb = -1, bus = -1;
  // Apps started by launch_vornix and not yet reaped by app_ended.
  std::vector<pid_t> apps;
  std::string display, bus_address;
  Display* x = nullptr;

  // Main context, loop and bus connection of the watcher thread. The query methods also use conn
  // from the test thread.
  GMainContext* ctx = nullptr;
  GMainLoop* loop = nullptr;
  GDBusConnection* conn = nullptr;
  std::thread watcher;
  // Mutable so the const getters can lock it.
  mutable std::mutex m;
  // Bus name from the latest RegisterStatusNotifierItem call; each new registration replaces it.
  std::optional<std::string> registered;
  std::vector<std::string> labels;

  // Apps stop first while display and bus still exist. The loop is quit and its context woken so
  // the thread leaves g_main_loop_run and can be joined. The connection closes only after the
  // thread ended, and the bus and X server go last.
  ~Impl() {
    for (pid_t p : apps) stop_process(p);
    if (loop) {
      g_main_loop_quit(loop);
      g_main_context_wakeup(ctx);
    }
    if (watcher.joinable()) watcher.join();
    if (conn) {
      g_dbus_connection_close_sync(conn, nullptr, nullptr);
      g_object_unref(conn);
    }
    if (loop) g_main_loop_unref(loop);
    if (ctx) g_main_context_unref(ctx);
    if (x) XCloseDisplay(x);
    stop_process(bus);
    stop_process(xvfb);
  }

  // Records the service name sent to RegisterStatusNotifierItem. Every method, including
  // RegisterStatusNotifierHost, gets an empty reply.
  static void on_watcher_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                              GVariant* params, GDBusMethodInvocation* inv, gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    if (g_strcmp0(method, "RegisterStatusNotifierItem") == 0) {
      const gchar* service = nullptr;
      g_variant_get(params, "(&s)", &service);
      std::lock_guard<std::mutex> lk(impl->m);
      impl->registered = service;
    }
    g_dbus_method_invocation_return_value(inv, nullptr);
  }

  // Reports a registered host and protocol version 0. Any other name, which by the XML can only be
  // RegisteredStatusNotifierItems, answers a list holding the registered item, or an empty list
  // before any registration.
  static GVariant* on_watcher_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                       GError**, gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    if (g_strcmp0(name, "IsStatusNotifierHostRegistered") == 0) return g_variant_new_boolean(TRUE);
    if (g_strcmp0(name, "ProtocolVersion") == 0) return g_variant_new_int32(0);
    std::lock_guard<std::mutex> lk(impl->m);
    // The second slot stays null to end the list.
    const gchar* items[2] = {impl->registered ? impl->registered->c_str() : nullptr, nullptr};
    return g_variant_new_strv(items, impl->registered ? 1 : 0);
  }

  static void on_label(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params,
                       gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    const gchar* label = nullptr;
    const gchar* guide = nullptr;
    // The first argument is the label that gets recorded; the second is read but not kept.
    g_variant_get(params, "(&s&s)", &label, &guide);
    std::lock_guard<std::mutex> lk(impl->m);
    impl->labels.push_back(label);
  }

  // The menu-bar host: owns the watcher name on the bus and records what items tell it.
  bool start_watcher() {
    // The connection, object and subscriptions are set up on the watcher thread with ctx pushed as
    // its default, so their callbacks run there through loop. The promise makes the caller wait
    // for the name request's answer. It returns true only when that request succeeded.
    std::promise<bool> ready;
    auto fut = ready.get_future();
    ctx = g_main_context_new();
    loop = g_main_loop_new(ctx, FALSE);
    // Capturing ready by reference holds because fut.get() below blocks until the thread has set a
    // value.
    watcher = std::thread([this, &ready] {
      g_main_context_push_thread_default(ctx);
      GError* err = nullptr;
      conn = g_dbus_connection_new_for_address_sync(
          bus_address.c_str(),
          GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                               G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, &err);
      if (!conn) {
        if (err) g_error_free(err);
        ready.set_value(false);
        g_main_context_pop_thread_default(ctx);
        return;
      }
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kWatcherXml, nullptr);
      // Static so the vtable outlives this call; the registered object keeps pointing at it.
      static const GDBusInterfaceVTable vt = {&Impl::on_watcher_call, &Impl::on_watcher_property, nullptr, {}};
      g_dbus_connection_register_object(conn, "/StatusNotifierWatcher", node->interfaces[0], &vt, this, nullptr,
                                        nullptr);
      g_dbus_node_info_unref(node);
      // No sender or path filter, so the label signal from any item is recorded.
      g_dbus_connection_signal_subscribe(conn, nullptr, "org.kde.StatusNotifierItem", "XAyatanaNewLabel", nullptr,
                                         nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &Impl::on_label, this, nullptr);
      // Flags 0 ask for the name without replacement or queuing, with a 5 s timeout.
      GVariant* r = g_dbus_connection_call_sync(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", kWatcher, 0u),
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
      guint32 reply = 0;
      if (r) {
        g_variant_get(r, "(u)", &reply);
        g_variant_unref(r);
      }
      // In D-Bus, reply 1 means this connection became the name's primary owner; any failure
      // leaves reply at 0.
      ready.set_value(reply == 1);
      // Blocks here, dispatching callbacks, until the destructor quits the loop.
      g_main_loop_run(loop);
      g_main_context_pop_thread_default(ctx);
    });
    return fut.get();
  }

  // A synchronous call with a 5 s timeout. It reports only success (JSON null) or failure
  // (nullopt); the reply's contents are dropped.
  std::optional<Json> call(const std::string& dest, const std::string& path, const std::string& iface,
                           const std::string& method, GVariant* args, const GVariantType* reply_type) const {
    GVariant* r = g_dbus_connection_call_sync(conn, dest.c_str(), path.c_str(), iface.c_str(), method.c_str(), args,
                                              reply_type, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (!r) return std::nullopt;
    g_variant_unref(r);
    return Json(nullptr);
  }
};

DesktopSession::DesktopSession(bool with_bus) : impl_(std::make_unique<Impl>()) {
  std::string line;
  // -displayfd makes Xvfb pick a free display number and write it to the pipe, so sessions do not
  // collide. -noreset keeps the server alive after its last client leaves.
  impl_->xvfb = spawn_with_pipe({"Xvfb", "-displayfd", "@FD@", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                                 "-noreset"},
                                "@FD@", line);
  if (impl_->xvfb <= 0 || line.empty()) {
    failure_ = "Xvfb did not start";
    return;
  }
  // A line "99" gives display ":99".
  impl_->display = ":" + line;
  setenv("DISPLAY", impl_->display.c_str(), 1);
  // Steers GTK programs onto this X display: the X11 backend, no accessibility bridge, and no
  // Wayland display to prefer.
  setenv("GDK_BACKEND", "x11", 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  unsetenv("WAYLAND_DISPLAY");
  const fs::path runtime = scratch_dir("xdg-runtime");
  // Owner-only access, replacing whatever permissions scratch_dir created.
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // Installed before opening the display, so X errors about vanished windows never end the test
  // process.
  XSetErrorHandler(ignore_x_errors);
  impl_->x = XOpenDisplay(impl_->display.c_str());
  if (!impl_->x) {
    failure_ = "cannot open " + impl_->display;
    return;
  }
  if (with_bus) {
    const fs::path conf = scratch_dir("bus") / "session.conf";
    write_text(conf, kBusConfig);
    // --print-address writes the bus address to the pipe as its first line. --nofork keeps the
    // daemon as the very child stop_process later ends.
    impl_->bus = spawn_with_pipe({"dbus-daemon", "--config-file=" + conf.string(), "--nofork", "--print-address=@FD@"},
                                 "@FD@", impl_->bus_address);
    if (impl_->bus <= 0 || impl_->bus_address.empty()) {
      failure_ = "dbus-daemon did not start";
      return;
    }
    // Exported before the watcher starts, so programs launched later reach the same bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", impl_->bus_address.c_str(), 1);
    if (!impl_->start_watcher()) {
      failure_ = "the stand-in menu-bar host did not start";
      return;
    }
  } else {
    // A bus address where nothing listens.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (scratch_dir("nobus") / "none").string()).c_str(), 1);
  }
  ready_ = true;
}

DesktopSession::~DesktopSession() {
  // Ends all processes first; only then are the variables they were started with removed.
  impl_.reset();
  for (const char* v : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "GDK_BACKEND", "NO_AT_BRIDGE", "XDG_RUNTIME_DIR"})
    unsetenv(v);
}

pid_t DesktopSession::launch_vornix() {
  // Inherits the display and bus variables from the constructor. It is recorded in apps so
  // destruction stops it unless app_ended reaped it first.
  const pid_t pid = spawn_child({vornix::testing::vornix_bin()});
  if (pid > 0) impl_->apps.push_back(pid);
  return pid;
}

int DesktopSession::run_vornix_and_wait() {
  // Runs the program and blocks until it exits, returning its exit code.
  const ProcessOutcome r = run_process({vornix::testing::vornix_bin()});
  return r.exit_code;
}

// Searches only the root window's direct children for an exact WM_WINDOW_ROLE match and returns
// the first. The minimum size is filled only when the hints carry PMinSize.
std::optional<WindowInfo> DesktopSession::window(const std::string& role) const {
  Display* d = impl_->x;
  // root is reused as an output of XQueryTree.
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &n)) return std::nullopt;
  const Atom role_atom = XInternAtom(d, "WM_WINDOW_ROLE", False);
  std::optional<WindowInfo> found;
  for (unsigned int i = 0; i < n && !found; ++i) {
    XTextProperty prop{};
    if (!XGetTextProperty(d, children[i], &prop, role_atom)) continue;
    const std::string value(reinterpret_cast<const char*>(prop.value), prop.nitems);
    XFree(prop.value);
    if (value != role) continue;
    XWindowAttributes a{};
    XGetWindowAttributes(d, children[i], &a);
    WindowInfo w;
    w.id = children[i];
    w.viewable = a.map_state == IsViewable;
    w.x = a.x;
    w.y = a.y;
    w.width = a.width;
    w.height = a.height;
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(d, children[i], &hints, &supplied) && (hints.flags & PMinSize)) {
      w.min_width = hints.min_width;
      w.min_height = hints.min_height;
    }
    found = w;
  }
  if (children) XFree(children);
  return found;
}

// Sends the WM_DELETE_WINDOW protocol message, so the app sees an ordinary close request. XFlush
// sends it now rather than with the next request.
void DesktopSession::send_close_request(unsigned long window) const {
  Display* d = impl_->x;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &ev);
  XFlush(d);
}

// Returns 0 when nothing, PointerRoot or the root window has focus, or when a query fails.
unsigned long DesktopSession::focused_toplevel() const {
  Display* d = impl_->x;
  Window w = 0;
  int revert = 0;
  XGetInputFocus(d, &w, &revert);
  const Window root = DefaultRootWindow(d);
  if (w == None || w == PointerRoot || w == root) return 0;
  // Climb to the child of the root: that is the top-level window.
  for (;;) {
    Window r = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &r, &parent, &children, &n)) return 0;
    if (children) XFree(children);
    // A parent of 0 also ends the climb, returning the current window.
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

void DesktopSession::focus(unsigned long window) const {
  XSetInputFocus(impl_->x, window, RevertToParent, CurrentTime);
  XFlush(impl_->x);
}

void DesktopSession::warp_pointer(int x, int y) const {
  XWarpPointer(impl_->x, None, DefaultRootWindow(impl_->x), 0, 0, 0, 0, x, y);
  XFlush(impl_->x);
}

// Captures the window below row `top` and samples every second pixel both ways. Luminance is (3R +
// 6G + B) / 10, e.g. white gives 2550 / 10 = 255. It returns max minus min, which is 0 for a
// uniform area or a window that cannot be read.
int DesktopSession::contrast_below(unsigned long window, int top) const {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(impl_->x, window, &a) || a.map_state != IsViewable || a.height <= top) return 0;
  XImage* img = XGetImage(impl_->x, window, 0, top, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height - top),
                          AllPlanes, ZPixmap);
  if (!img) return 0;
  int lo = 255, hi = 0;
  for (int y = 0; y < img->height; y += 2) {
    for (int x = 0; x < img->width; x += 2) {
      const unsigned long p = XGetPixel(img, x, y);
      // Takes red, green and blue from bits 16–23, 8–15 and 0–7, the layout of the 24-bit screen
      // set up in the constructor.
      const int lum = static_cast<int>((((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10);
      lo = std::min(lo, lum);
      hi = std::max(hi, lum);
    }
  }
  XDestroyImage(img);
  return hi - lo;
}

int DesktopSession::xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  // Returns xdotool's exit code; its arguments follow the program name unchanged.
  return run_process(argv).exit_code;
}

std::optional<std::string> DesktopSession::registered_item() const {
  std::lock_guard<std::mutex> lk(impl_->m);
  // Returns a copy taken under the lock, so the watcher thread may keep writing.
  return impl_->registered;
}

std::vector<std::string> DesktopSession::announced_labels() const {
  std::lock_guard<std::mutex> lk(impl_->m);
  return impl_->labels;
}

// Reads one property of the registered item via Properties.Get and unwraps its variant. It returns
// nullopt when no item registered or the call fails.
std::optional<Json> DesktopSession::item_property(const std::string& name) const {
  const auto item = registered_item();
  if (!item) return std::nullopt;
  GVariant* r = g_dbus_connection_call_sync(impl_->conn, item->c_str(), "/StatusNotifierItem",
                                            "org.freedesktop.DBus.Properties", "Get",
                                            g_variant_new("(ss)", "org.kde.StatusNotifierItem", name.c_str()),
                                            G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  if (!r) return std::nullopt;
  GVariant* v = nullptr;
  g_variant_get(r, "(v)", &v);
  Json out = to_json(v);
  g_variant_unref(v);
  g_variant_unref(r);
  return out;
}

bool DesktopSession::call_item(const std::string& method, int x, int y) const {
  const auto item = registered_item();
  if (!item) return false;
  // Passes x and y as an (ii) argument; true only if the call returned without error.
  return impl_
      ->call(*item, "/StatusNotifierItem", "org.kde.StatusNotifierItem", method, g_variant_new("(ii)", x, y), nullptr)
      .has_value();
}

// Asks the menu object for its whole layout: from root id 0, with depth -1 (unlimited) and an
// empty property list (all). It returns each top-level child's id and label; deeper levels are
// skipped, and an entry without a label gets an empty string.
std::vector<std::pair<int, std::string>> DesktopSession::menu_entries() const {
  std::vector<std::pair<int, std::string>> out;
  const auto item = registered_item();
  if (!item) return out;
  auto menu = item_property("Menu");
  if (!menu || !menu->is_string()) return out;
  GVariant* r = g_dbus_connection_call_sync(impl_->conn, item->c_str(), menu->get<std::string>().c_str(),
                                            "com.canonical.dbusmenu", "GetLayout",
                                            g_variant_new("(ii@as)", 0, -1, g_variant_new_strv(nullptr, 0)), nullptr,
                                            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  if (!r) return out;
  guint32 revision = 0;
  GVariant* layout = nullptr;
  g_variant_get(r, "(u@(ia{sv}av))", &revision, &layout);
  gint32 root_id = 0;
  GVariant *props = nullptr, *children = nullptr;
  g_variant_get(layout, "(i@a{sv}@av)", &root_id, &props, &children);
  GVariantIter it;
  g_variant_iter_init(&it, children);
  while (GVariant* boxed = g_variant_iter_next_value(&it)) {
    GVariant* child = g_variant_get_variant(boxed);
    gint32 id = 0;
    GVariant *cprops = nullptr, *cchildren = nullptr;
    g_variant_get(child, "(i@a{sv}@av)", &id, &cprops, &cchildren);
    const gchar* label = nullptr;
    std::string text;
    if (g_variant_lookup(cprops, "label", "&s", &label)) text = label;
    out.emplace_back(id, text);
    g_variant_unref(cprops);
    g_variant_unref(cchildren);
    g_variant_unref(child);
    g_variant_unref(boxed);
  }
  g_variant_unref(props);
  g_variant_unref(children);
  g_variant_unref(layout);
  g_variant_unref(r);
  return out;
}

bool DesktopSession::click_menu_entry(int id) const {
  const auto item = registered_item();
  auto menu = item_property("Menu");
  if (!item || !menu || !menu->is_string()) return false;
  // Sends a "clicked" event for the entry, with int32 0 as data and 0 as timestamp.
  return impl_
      ->call(*item, menu->get<std::string>(), "com.canonical.dbusmenu", "Event",
             g_variant_new("(isvu)", id, "clicked", g_variant_new_int32(0), 0u), nullptr)
      .has_value();
}

// Polls every 100 ms until the deadline, then checks once more, so a condition that became true
// during the last sleep still counts.
bool DesktopSession::wait_until(const std::function<bool()>& cond, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (cond()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return cond();
}

bool DesktopSession::app_ended(pid_t pid, int* status) {
  int st = 0;
  // Does not block; returns false while the process runs or when it is not our child.
  if (::waitpid(pid, &st, WNOHANG) != pid) return false;
  if (status) *status = st;
  auto& apps = impl_->apps;
  // Removing the reaped pid keeps the destructor from signalling a number that may now belong to
  // another process.
  apps.erase(std::remove(apps.begin(), apps.end(), pid), apps.end());
  return true;
}

}  // namespace vornix::testing
