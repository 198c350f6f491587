// The menu-bar item as a StatusNotifierItem (the freedesktop/KDE protocol that GNOME's
// AppIndicator extension, KDE Plasma, XFCE and others host). Unlike libappindicator it reports
// left clicks with the pointer's place (Activate), carries a tooltip and takes the icon as
// pixels. The menu is exported with libdbusmenu.
#include <gio/gio.h>
#include <libdbusmenu-glib/dbusmenu-glib.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "base/try.hpp"
#include "platform/menu_bar_item.hpp"

namespace vornix {
namespace {

// The object paths for the item and its menu. The Menu property hands the menu path to hosts.
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/MenuBar";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
// This is used both as the bus name and as the interface name when registering with the watcher.
constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";

// Parsed once in start(). Its single interface is the one the object is exported with, so
// on_get_property and on_method must answer these names and types.
constexpr const char* kIntrospection = R"xml(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <property name="XAyatanaLabel" type="s" access="read"/>
    <property name="XAyatanaLabelGuide" type="s" access="read"/>
    <property name="XAyatanaOrderingIndex" type="u" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <method name="ProvideXdgActivationToken"><arg name="token" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
    <signal name="XAyatanaNewLabel"><arg name="label" type="s"/><arg name="guide" type="s"/></signal>
  </interface>
</node>)xml";

// Makes a new empty array of the pixmap type for every pixmap property with no image. It is handed
// straight to GVariant builders, so each call makes a fresh one.
GVariant* empty_pixmaps() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

// start() must succeed before use. spec_ is only read after construction, while title_ and
// tooltip_ are written by set_* from any thread and read by the property getter, both under m_.
class SniItem final : public MenuBarItem {
 public:
  // spec_ is declared and so initialised first, so spec_.tooltip is read after the move. The
  // ToolTip property then has text before any set_tooltip.
  explicit SniItem(MenuBarItemSpec spec) : spec_(std::move(spec)), tooltip_(spec_.tooltip) {}

  // Registrations that pass `this` to callbacks are removed before the objects those callbacks use
  // are released. Each step checks its own handle, so an item whose start() stopped part way is
  // torn down as far as it got.
  ~SniItem() override {
    if (watch_id_) g_bus_unwatch_name(watch_id_);
    if (own_id_) g_bus_unown_name(own_id_);
    // A nonzero reg_id_ implies bus_ was set, since registration needs the connection.
    if (reg_id_ && bus_) g_dbus_connection_unregister_object(bus_, reg_id_);
    if (menu_server_) g_object_unref(menu_server_);
    if (root_) g_object_unref(root_);
    if (node_) g_dbus_node_info_unref(node_);
    if (bus_) g_object_unref(bus_);
  }

  // The order matters. The connection comes first, then the parsed interface, then the exported
  // object and menu, and only then the bus name and the watcher, so a host that finds the item can
  // already read its properties and menu.
  Status start() {
    GError* err = nullptr;
    // This blocks until the session bus is reached. On failure, err is filled in and fail() frees
    // it.
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &err);
    if (!bus_) return fail("Could not reach the session bus", err);
    node_ = g_dbus_node_info_new_for_xml(kIntrospection, &err);
    if (!node_) return fail("Could not describe the menu-bar item", err);

    // There is no set-property handler, because every property in the description is read-only.
    static const GDBusInterfaceVTable vtable = {&SniItem::on_method, &SniItem::on_get_property, nullptr, {}};
    // `this` is the user data that every handler casts back to the item; a zero id means
    // registration failed.
    reg_id_ = g_dbus_connection_register_object(bus_, kItemPath, node_->interfaces[0], &vtable, this, nullptr, &err);
    if (reg_id_ == 0) return fail("Could not export the menu-bar item", err);

    // If the menu cannot be built, start() returns with the object still registered, and the
    // destructor unregisters it.
    if (Status s = build_menu(); !s) return s;

    // For example, process 4242 owns "org.kde.StatusNotifierItem-4242-1", so items of different
    // processes do not clash.
    bus_name_ = "org.kde.StatusNotifierItem-" + std::to_string(::getpid()) + "-1";
    // The name is owned without acquired or lost callbacks, so the outcome of owning it does not
    // change start()'s result.
    own_id_ = g_bus_own_name_on_connection(bus_, bus_name_.c_str(), G_BUS_NAME_OWNER_FLAGS_NONE, nullptr, nullptr,
                                           nullptr, nullptr);
    // Register now and again whenever a menu-bar host (re)starts.
    watch_id_ = g_bus_watch_name_on_connection(bus_, kWatcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                               &SniItem::on_watcher_appeared, nullptr, this, nullptr);
    return ok_status();
  }

  // The label is stored under m_ and then announced; hosts can read it back through the
  // XAyatanaLabel property.
  void set_title(const std::string& title) override {
    {
      std::lock_guard<std::mutex> lk(m_);
      if (title == title_) return;  // hosts redraw on every signal; skip unchanged texts
      title_ = title;
    }
    // Emitted outside the lock and with no destination, so every listening host receives it; the
    // label travels in the signal, with an empty guide.
    g_dbus_connection_emit_signal(bus_, nullptr, kItemPath, kItemInterface, "XAyatanaNewLabel",
                                  g_variant_new("(ss)", title.c_str(), ""), nullptr);
  }

  // NewToolTip carries no value, so hosts then fetch the ToolTip property, which is built from
  // tooltip_ under m_.
  void set_tooltip(const std::string& tooltip) override {
    {
      std::lock_guard<std::mutex> lk(m_);
      if (tooltip == tooltip_) return;
      tooltip_ = tooltip;
    }
    g_dbus_connection_emit_signal(bus_, nullptr, kItemPath, kItemInterface, "NewToolTip", nullptr, nullptr);
  }

 private:
  // Produces text such as "Could not reach the session bus: <GLib message>" and takes ownership of
  // err, freeing it. A null err gives "unknown error".
  static Status fail(const std::string& what, GError* err) {
    std::string text = what + ": " + (err ? err->message : "unknown error");
    if (err) g_error_free(err);
    return Err{text};
  }

  // The menu is flat: a root with one enabled, visible child per spec entry, in spec order,
  // labelled with the entry's text.
  Status build_menu() {
    root_ = dbusmenu_menuitem_new();
    if (!root_) return Err{"Could not build the menu"};
    for (const auto& entry : spec_.menu) {
      DbusmenuMenuitem* mi = dbusmenu_menuitem_new();
      if (!mi) return Err{"Could not build the menu item " + entry.id};
      dbusmenu_menuitem_property_set(mi, DBUSMENU_MENUITEM_PROP_LABEL, entry.text.c_str());
      dbusmenu_menuitem_property_set_bool(mi, DBUSMENU_MENUITEM_PROP_ENABLED, TRUE);
      dbusmenu_menuitem_property_set_bool(mi, DBUSMENU_MENUITEM_PROP_VISIBLE, TRUE);
      // The entry id is stored on the menu item as an owned copy, freed with it, so
      // on_menu_activated can tell entries apart without an index.
      g_object_set_data_full(G_OBJECT(mi), "vornix-id", g_strdup(entry.id.c_str()), g_free);
      // The handler finds the owning item through `this`, passed as user data.
      g_signal_connect(mi, DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED, G_CALLBACK(&SniItem::on_menu_activated), this);
      dbusmenu_menuitem_child_append(root_, mi);
      // Appending a child takes its own reference, so dropping the one from dbusmenu_menuitem_new
      // leaves root_ as the only owner.
      g_object_unref(mi);
    }
    // Exported at kMenuPath, the same path the Menu property reports to hosts.
    menu_server_ = dbusmenu_server_new(kMenuPath);
    if (!menu_server_) return Err{"Could not export the menu"};
    dbusmenu_server_set_root(menu_server_, root_);
    return ok_status();
  }

  static void on_menu_activated(DbusmenuMenuitem* mi, guint, gpointer self) {
    const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(mi), "vornix-id"));
    auto* item = static_cast<SniItem*>(self);
    // An entry with no stored id, or a spec without on_menu, is ignored.
    if (id && item->spec_.on_menu) item->spec_.on_menu(id);
  }

  // Sends the item's own bus name. The call is asynchronous and its reply is not read.
  static void on_watcher_appeared(GDBusConnection* bus, const gchar*, const gchar*, gpointer self) {
    auto* item = static_cast<SniItem*>(self);
    g_dbus_connection_call(bus, kWatcherName, kWatcherPath, kWatcherName, "RegisterStatusNotifierItem",
                           g_variant_new("(s)", item->bus_name_.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                           nullptr, nullptr, nullptr);
  }

  // Every method gets an empty reply so the host is not left waiting; only Activate also calls
  // on_left_click with the coordinates the host sent.
  static void on_method(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                        GVariant* params, GDBusMethodInvocation* invocation, gpointer self) {
    auto* item = static_cast<SniItem*>(self);
    if (g_strcmp0(method, "Activate") == 0) {
      gint32 x = 0, y = 0;
      g_variant_get(params, "(ii)", &x, &y);
      // The reply goes out before the handler runs, so a slow handler does not hold up the host's
      // call.
      g_dbus_method_invocation_return_value(invocation, nullptr);
      if (item->spec_.on_left_click) item->spec_.on_left_click(x, y);
      return;
    }
    // The context menu is drawn by the host from the exported menu; other buttons and the wheel
    // do nothing.
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }

  // Properties that never change are answered without the lock. Only ToolTip and XAyatanaLabel,
  // which set_* may change from another thread, are read under m_.
  static GVariant* on_get_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                   GError**, gpointer self) {
    auto* item = static_cast<SniItem*>(self);
    const std::string n = name;
    if (n == "Category") return g_variant_new_string("ApplicationStatus");
    if (n == "Id") return g_variant_new_string(item->spec_.id.c_str());
    if (n == "Title") return g_variant_new_string(item->spec_.name.c_str());
    if (n == "Status") return g_variant_new_string("Active");
    if (n == "WindowId") return g_variant_new_int32(0);
    // Built afresh from spec_.icon on each read.
    if (n == "IconPixmap") return item->icon_pixmaps();
    if (n == "OverlayIconPixmap" || n == "AttentionIconPixmap") return empty_pixmaps();
    if (n == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    if (n == "Menu") return g_variant_new_object_path(kMenuPath);
    if (n == "XAyatanaOrderingIndex") return g_variant_new_uint32(0);
    std::lock_guard<std::mutex> lk(item->m_);
    if (n == "ToolTip")
      return g_variant_new("(s@a(iiay)ss)", "", empty_pixmaps(), item->tooltip_.c_str(), "");
    if (n == "XAyatanaLabel") return g_variant_new_string(item->title_.c_str());
    // IconName, IconThemePath, OverlayIconName, AttentionIconName, AttentionMovieName,
    // XAyatanaLabelGuide: empty.
    return g_variant_new_string("");
  }

  // The protocol takes a list of (width, height, ARGB32 bytes in network byte order) entries; this
  // one image makes a list of one.
  GVariant* icon_pixmaps() const {
    const auto& img = spec_.icon;
    // An image with zero or negative size gives an empty list rather than a malformed pixmap.
    if (img.width <= 0 || img.height <= 0) return empty_pixmaps();
    const std::vector<std::uint8_t> argb = to_argb32_big_endian(img);
    // The bytes are copied into the variant, so the local vector may go at return; 1 is the size
    // of each element.
    GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
    GVariant* one = g_variant_new("(ii@ay)", img.width, img.height, bytes);
    // The floating child is taken over by the array, which becomes the property's value.
    return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), &one, 1);
  }

  MenuBarItemSpec spec_;
  GDBusConnection* bus_ = nullptr;
  GDBusNodeInfo* node_ = nullptr;
  // Zero means not set up; the destructor skips releasing any registration start() never reached.
  guint reg_id_ = 0, own_id_ = 0, watch_id_ = 0;
  // Kept so that every watcher that appears later is sent the same name.
  std::string bus_name_;
  DbusmenuMenuitem* root_ = nullptr;
  DbusmenuServer* menu_server_ = nullptr;
  // Guards only title_ and tooltip_.
  std::mutex m_;
  std::string title_;
  std::string tooltip_;
};

}  // namespace

// The item is handed out as the MenuBarItem interface only after start() has succeeded.
Result<std::unique_ptr<MenuBarItem>> create_menu_bar_item(MenuBarItemSpec spec) {
  auto item = std::make_unique<SniItem>(std::move(spec));
  TRY(item->start());
  return std::unique_ptr<MenuBarItem>(std::move(item));
}

}  // namespace vornix
