/*
 * Talks to the portal's PermissionStore over D-Bus through GIO. Each public call opens a private
 * connection to the given address, makes blocking calls with a ten-second timeout, and closes the
 * connection when its Connection holder is destroyed. Lookup answers are walked by
 * apps_from_reply, shared by lookup_store_entries and parse_lookup_reply, so live and serialised
 * answers are capped the same way. A NotFound error from the store counts as an empty entry, or as
 * a delete with nothing to do, rather than as a failure.
 */
#include "platform/permission_store.hpp"

#include <gio/gio.h>

#include <memory>
#include <optional>

namespace vornix {
namespace {

constexpr const char* kStoreName = "org.freedesktop.impl.portal.PermissionStore";
constexpr const char* kStorePath = "/org/freedesktop/impl/portal/PermissionStore";
constexpr const char* kStoreInterface = "org.freedesktop.impl.portal.PermissionStore";
// The store is started on demand by the bus; give that start time, but never hang the command.
constexpr int kCallTimeoutMs = 10000;

// These deleters let ErrorPtr and VariantPtr free a GError or drop a GVariant reference on every
// return path.
struct ErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};
struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;
using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;

// A private connection, closed when it goes: nothing of it is shared with anyone else's use of
// the bus in this process.
struct Connection {
  GDBusConnection* conn = nullptr;
  // The connection is private, so it is closed here before the last reference goes; a
  // default-constructed or failed holder has no connection and does nothing.
  ~Connection() {
    if (conn == nullptr) return;
    g_dbus_connection_close_sync(conn, nullptr, nullptr);
    g_object_unref(conn);
  }
};

std::string message_of(const GError* e) {
  if (e == nullptr) return "unknown error";
  // The remote error name is carried in the text too; keep only what a person reads.
  std::string text = e->message != nullptr ? e->message : "unknown error";
  // A remote error's text starts with its D-Bus name:
  // "GDBus.Error:org.freedesktop.portal.Error.NotFound: No entry" becomes "No entry", cut after
  // the first space.
  if (text.rfind("GDBus.Error:", 0) == 0) {
    const auto space = text.find(' ');
    if (space != std::string::npos) text = text.substr(space + 1);
  }
  return text;
}

// Gives the remote D-Bus error name, or an empty string for a local error such as a timeout, which
// then never matches NotFound.
std::string remote_name(const GError* e) {
  if (e == nullptr || !g_dbus_error_is_remote_error(e)) return {};
  gchar* name = g_dbus_error_get_remote_error(e);
  std::string out = name != nullptr ? name : "";
  g_free(name);
  return out;
}

bool is_not_found(const GError* e) { return remote_name(e) == "org.freedesktop.portal.Error.NotFound"; }

Result<std::unique_ptr<Connection>> connect(const std::string& address) {
  GError* raw = nullptr;
  auto c = std::make_unique<Connection>();
  // MESSAGE_BUS_CONNECTION makes GIO register with the bus so that calls by well-known name are
  // routed; this connection is separate from the shared one g_bus_get would give.
  c->conn = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &raw);
  ErrorPtr err(raw);
  if (c->conn == nullptr) return Err{"Could not reach the session bus: " + message_of(err.get())};
  // The bus going away closes this connection without ending the process.
  g_dbus_connection_set_exit_on_close(c->conn, FALSE);
  return c;
}

// The text of a string child, or nothing when it is longer than the cap.
std::optional<std::string> bounded_string(GVariant* v) {
  gsize len = 0;
  const gchar* s = g_variant_get_string(v, &len);
  // `len` is in bytes, so the cap is 1024 bytes of UTF-8, not 1024 characters.
  if (len > kStoreMaxText) return std::nullopt;
  return std::string(s, len);
}

std::vector<StoreAppValues> apps_from_reply(GVariant* reply) {
  std::vector<StoreAppValues> out;
  if (reply == nullptr || !g_variant_is_of_type(reply, G_VARIANT_TYPE("(a{sas}v)"))) return out;
  VariantPtr dict(g_variant_get_child_value(reply, 0));
  const gsize n = g_variant_n_children(dict.get());
  // The cap counts kept apps only; apps that are dropped do not use up any of the 4096.
  for (gsize i = 0; i < n && out.size() < kStoreMaxApps; ++i) {
    VariantPtr pair(g_variant_get_child_value(dict.get(), i));
    VariantPtr key(g_variant_get_child_value(pair.get(), 0));
    VariantPtr list(g_variant_get_child_value(pair.get(), 1));
    auto app = bounded_string(key.get());
    // An application id over the text cap drops that app alone; the walk goes on with the next
    // pair.
    if (!app) continue;
    StoreAppValues entry{std::move(*app), {}};
    const gsize m = g_variant_n_children(list.get());
    // An app with more than kStoreMaxValues values, or with any value over the text cap, is
    // dropped whole: with 17 values, none of them is kept.
    bool fits = m <= kStoreMaxValues;
    for (gsize j = 0; j < m && fits; ++j) {
      VariantPtr item(g_variant_get_child_value(list.get(), j));
      auto value = bounded_string(item.get());
      if (value) entry.values.push_back(std::move(*value));
      else fits = false;
    }
    if (fits) out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

Result<std::string> session_bus_address() {
  GError* raw = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &raw);
  ErrorPtr err(raw);
  if (address == nullptr) return Err{"No session bus: " + message_of(err.get())};
  std::string out = address;
  g_free(address);
  return out;
}

Result<std::vector<StoreEntry>> lookup_store_entries(const std::string& bus_address,
                                                      const std::vector<StoreKey>& keys) {
  auto c = connect(bus_address);
  if (!c) return Err{c.error()};
  std::vector<StoreEntry> out;
  for (const auto& key : keys) {
    GError* raw = nullptr;
    // Giving the expected reply type makes GIO turn an answer of any other type into an error, so
    // apps_from_reply sees only "(a{sas}v)".
    VariantPtr reply(g_dbus_connection_call_sync((*c)->conn, kStoreName, kStorePath, kStoreInterface, "Lookup",
                                                 g_variant_new("(ss)", key.table.c_str(), key.id.c_str()),
                                                 G_VARIANT_TYPE("(a{sas}v)"), G_DBUS_CALL_FLAGS_NONE,
                                                 kCallTimeoutMs, nullptr, &raw));
    ErrorPtr err(raw);
    StoreEntry entry{key, {}};
    // NotFound leaves the entry with no apps; any other error abandons the whole lookup, and the
    // entries gathered so far are not returned.
    if (reply) entry.apps = apps_from_reply(reply.get());
    else if (!is_not_found(err.get())) return Err{"The permission store did not answer: " + message_of(err.get())};
    out.push_back(std::move(entry));
  }
  return out;
}

Status delete_store_permission(const std::string& bus_address, const StoreKey& key, const std::string& app) {
  auto c = connect(bus_address);
  if (!c) return Err{c.error()};
  GError* raw = nullptr;
  // No reply type is given, so any answer to DeletePermission counts as success.
  VariantPtr reply(g_dbus_connection_call_sync(
      (*c)->conn, kStoreName, kStorePath, kStoreInterface, "DeletePermission",
      g_variant_new("(sss)", key.table.c_str(), key.id.c_str(), app.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE,
      kCallTimeoutMs, nullptr, &raw));
  ErrorPtr err(raw);
  // A NotFound for the entry or app falls through to success, as the header promises.
  if (!reply && !is_not_found(err.get())) return Err{"The permission store refused: " + message_of(err.get())};
  return ok_status();
}

std::vector<StoreAppValues> parse_lookup_reply(std::string_view serialized) {
  // The bytes are copied: GVariant reads its data in place and needs it aligned and alive.
  gpointer copy = g_memdup2(serialized.data(), serialized.size());
  // FALSE marks the bytes as not trusted, so GLib checks them before reading and an ill-formed
  // answer reads as an empty or default value; g_free releases the copy with the variant, and
  // ref_sink turns the floating reference into the one VariantPtr owns.
  VariantPtr v(g_variant_ref_sink(
      g_variant_new_from_data(G_VARIANT_TYPE("(a{sas}v)"), copy, serialized.size(), FALSE, g_free, copy)));
  return apps_from_reply(v.get());
}

}  // namespace vornix
