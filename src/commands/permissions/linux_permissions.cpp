/*
 * Lists and resets per-application permissions on Linux from two sources: portal grants held in
 * the desktop's permission store, reached over the session bus, and static sandbox grants built
 * from each installed Flatpak app's metadata plus its system and user override files.
 * collect_linux_permissions reads the store rows first and then the static grants, groups them by
 * client in first-seen order, sorts each client's permissions by label, and sorts the clients by
 * lower-cased display name. reset_linux_permission either deletes the store row or rewrites the
 * user's override file for the app. It then reads the state again through still_granted and fails
 * when the access survives. Every helper takes the same LinuxPermissionSources, which holds the
 * bus address and the installation roots.
 */
#include "commands/permissions/linux_permissions.hpp"

#include <algorithm>
#include <map>

#include "base/flatpak_ref.hpp"
#include "base/text_case.hpp"
#include "commands/permissions/flatpak_grants.hpp"
#include "commands/permissions/linux_categories.hpp"
#include "platform/atomic_file.hpp"
#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/list_names.hpp"
#include "platform/permission_store.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// The active deployment's metadata, e.g.
// <installation>/app/org.example.App/current/active/metadata.
fs::path metadata_of(const fs::path& installation, const std::string& app) {
  return installation / "app" / app / "current" / "active" / "metadata";
}

// The error_code overload makes a missing or unreadable path count as "not a directory" instead of
// throwing.
bool exists_dir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The installation the app is deployed in, the user's first; nothing when in neither.
std::optional<fs::path> installation_of(const LinuxPermissionSources& s, const std::string& app) {
  for (const auto* inst : {&s.user_installation, &s.system_installation})
    if (exists_dir(*inst / "app" / app / "current")) return *inst;
  return std::nullopt;
}

// A "snap." prefix selects the snap check, e.g. "snap.foo" is looked up as <root>/snap/foo; any
// other id counts as installed only when a Flatpak installation has a current deployment of it.
bool installed(const LinuxPermissionSources& s, const std::string& client) {
  constexpr std::string_view kSnap = "snap.";
  if (client.rfind(kSnap, 0) == 0) return exists_dir(s.system_root / "snap" / client.substr(kSnap.size()));
  return installation_of(s, client).has_value();
}

// The app's name from the desktop entry its installation exports; the id when there is none.
std::string display_name(const LinuxPermissionSources& s, const std::string& client) {
  if (auto inst = installation_of(s, client)) {
    // The desktop file is named after the app id inside the installation's exported applications
    // folder.
    auto entry = read_desktop_entry(*inst / "exports/share/applications" / (client + ".desktop"));
    if (entry) {
      // A Name key that is present but empty also falls back to the id.
      if (const std::string* name = entry->get("Name"); name != nullptr && !name->empty()) return *name;
    }
  }
  return client;
}

// A missing or unreadable file becomes an empty key file, so its layer still takes its place in
// the list but grants nothing.
FlatpakKeyFile key_file_or_empty(const fs::path& p) {
  auto f = read_flatpak_key_file(p);
  return f ? std::move(*f) : FlatpakKeyFile{};
}

// The order is the order static_grants receives: the metadata (only when the app is installed),
// then the system global and per-app overrides, then the user global and per-app overrides. The
// four override layers are always present.
std::vector<ContextLayer> context_layers(const LinuxPermissionSources& s, const std::string& app) {
  std::vector<ContextLayer> layers;
  if (auto inst = installation_of(s, app))
    layers.push_back({key_file_or_empty(metadata_of(*inst, app)), LayerOrigin::Metadata});
  for (const char* name : {"global", app.c_str()})
    layers.push_back({key_file_or_empty(s.system_installation / "overrides" / name), LayerOrigin::SystemOverride});
  for (const char* name : {"global", app.c_str()})
    layers.push_back({key_file_or_empty(s.user_installation / "overrides" / name), LayerOrigin::UserOverride});
  return layers;
}

// Installed Flatpak apps of both installations, once each.
std::vector<std::string> installed_apps(const LinuxPermissionSources& s) {
  std::vector<std::string> out;
  for (const auto* inst : {&s.user_installation, &s.system_installation}) {
    auto names = list_names(*inst / "app");
    // An installation whose app folder cannot be listed is skipped; the user installation is
    // scanned first, so a duplicate id keeps its first position.
    if (!names) continue;
    for (const auto& name : *names)
      if (is_flatpak_app_id(name) && std::find(out.begin(), out.end(), name) == out.end() &&
          exists_dir(*inst / "app" / name / "current"))
        out.push_back(name);
  }
  return out;
}

// Only categories backed by a store key are queried; static-only categories have none.
std::vector<StoreKey> store_keys() {
  std::vector<StoreKey> keys;
  for (const auto& c : linux_permission_categories())
    if (c.store) keys.push_back(*c.store);
  return keys;
}

// Returns a pointer into the category table, so callers such as still_granted can compare
// categories by address.
const LinuxPermissionCategory* category_of_key(const StoreKey& key) {
  for (const auto& c : linux_permission_categories())
    if (c.store && c.store->table == key.table && c.store->id == key.id) return &c;
  return nullptr;
}

// A missing bus and a failed lookup both produce an error prefixed with kStoreUnavailable, which
// keeps "store unreadable" distinct from "no grants".
Result<std::vector<StoreEntry>> read_store(const LinuxPermissionSources& s) {
  if (!s.bus) return Err{std::string(kStoreUnavailable) + ": " + s.bus.error()};
  auto entries = lookup_store_entries(*s.bus, store_keys());
  if (!entries) return Err{std::string(kStoreUnavailable) + ": " + entries.error()};
  return entries;
}

// Whether the category is still granted to the client, read afresh.
Result<bool> still_granted(const LinuxPermissionCategory& cat, const std::string& client,
                           const LinuxPermissionSources& s) {
  // A store category is checked by re-reading the whole store and looking for a granted row of
  // this client under any key of this category.
  if (cat.store) {
    auto entries = read_store(s);
    if (!entries) return Err{entries.error()};
    for (const auto& e : *entries) {
      if (category_of_key(e.key) != &cat) continue;
      for (const auto& a : e.apps)
        if (a.app == client && store_verdict(e.key, a.values).granted) return true;
    }
    return false;
  }
  // A static category is recomputed from freshly read layers, so an edit made by a reset is seen.
  for (const auto& g : static_grants(context_layers(s, client)))
    if (g.category == cat.id) return true;
  return false;
}

// Each predicate selects the list items that static_category assigns to one category within one
// Context key; they are plain functions because StaticReset stores a function pointer.
bool drop_fda(std::string_view item) { return static_category("filesystems", item) == "fda"; }
bool drop_files(std::string_view item) { return static_category("filesystems", item) == "files"; }
bool drop_devices(std::string_view item) { return static_category("devices", item) == "devices"; }
bool drop_sound(std::string_view item) { return static_category("sockets", item) == "sound"; }
bool drop_display(std::string_view item) { return static_category("sockets", item) == "display"; }
bool drop_bus(std::string_view item) { return static_category("sockets", item) == "bus"; }
bool drop_keys(std::string_view item) { return static_category("sockets", item) == "keys"; }

struct StaticReset {
  const char* category;
  const char* key;
  bool (*drop)(std::string_view);
};
// One row per static category, naming the Context key that holds its items and the predicate that
// removes them; two rows share "filesystems" and four share "sockets".
constexpr StaticReset kStaticResets[] = {
    {"fda", "filesystems", drop_fda},   {"files", "filesystems", drop_files}, {"devices", "devices", drop_devices},
    {"sound", "sockets", drop_sound},   {"display", "sockets", drop_display}, {"bus", "sockets", drop_bus},
    {"keys", "sockets", drop_keys},
};

// Takes the category's items (granted or taken back) out of the user's override file for the app.
Status reset_user_override(const std::string& category, const std::string& client, const LinuxPermissionSources& s) {
  const fs::path file = s.user_installation / "overrides" / client;
  auto text = read_bounded(file, {kFlatpakKeyFileCap, LastLink::refuse, SizeKind::exact});
  if (!text) {
    std::error_code ec;
    // symlink_status makes a dangling link count as existing, so only a truly absent file is
    // treated as "nothing to reset".
    if (!fs::exists(fs::symlink_status(file, ec))) return ok_status();  // no overrides: nothing to reset
    return Err{"Could not read the app's overrides: " + text.error()};
  }
  for (const auto& r : kStaticResets) {
    if (category != r.category) continue;
    // No result, or an unchanged text, means the file holds no item of this category, and the file
    // is then not rewritten.
    auto changed = without_list_items(*text, "Context", r.key, r.drop);
    if (!changed) return ok_status();
    if (*changed == *text) return ok_status();
    auto written = write_file_atomic(file, *changed);
    if (!written) return Err{"Could not write the app's overrides: " + written.error()};
  }
  return ok_status();
}

}  // namespace

// Every path is derived from the two arguments. The bus address is looked up once here and is then
// shared by every call that uses these sources.
LinuxPermissionSources linux_permission_sources(const fs::path& home, const fs::path& system_root) {
  LinuxPermissionSources s;
  s.bus = session_bus_address();
  s.user_installation = home / ".local/share/flatpak";
  s.system_installation = system_root / "var/lib/flatpak";
  s.system_root = system_root;
  return s;
}

Result<std::vector<AppPermissions>> collect_linux_permissions(const LinuxPermissionSources& sources) {
  auto entries = read_store(sources);
  if (!entries) return Err{entries.error()};
  std::vector<std::string> order;
  // The map holds each client's permissions, while `order` remembers the order in which clients
  // were first seen.
  std::map<std::string, std::vector<Permission>> by_client;
  auto add = [&](const std::string& client, Permission p) {
    // try_emplace creates the empty list only on a client's first permission, and that is the one
    // moment the client is appended to `order`.
    auto [it, inserted] = by_client.try_emplace(client);
    if (inserted) order.push_back(client);
    it->second.push_back(std::move(p));
  };
  for (const auto& e : *entries) {
    const LinuxPermissionCategory* cat = category_of_key(e.key);
    if (cat == nullptr) continue;
    for (const auto& a : e.apps) {
      // Rows for unsandboxed host apps ("") or odd ids name no application we can show or reset.
      if (!is_portal_app_id(a.app)) continue;
      // Store rows are always added with the system flag false; only static grants can carry a
      // system flag.
      const StoreVerdict v = store_verdict(e.key, a.values);
      if (v.granted) add(a.app, {cat->label, cat->id, v.limited, false});
    }
  }
  // The static grants of each installed app are appended after its store grants, so one app can
  // hold both kinds.
  for (const auto& app : installed_apps(sources))
    for (const auto& g : static_grants(context_layers(sources, app)))
      add(app, {find_linux_category(g.category)->label, g.category, g.limited, g.system});

  std::vector<std::pair<std::string, AppPermissions>> keyed;
  for (const auto& client : order) {
    AppPermissions app;
    app.client = client;
    app.name = display_name(sources, client);
    app.installed = installed(sources, client);
    auto perms = std::move(by_client[client]);
    // A stable sort keeps a store grant ahead of a static grant that has the same label.
    std::stable_sort(perms.begin(), perms.end(), [](const Permission& a, const Permission& b) { return a.label < b.label; });
    app.permissions = std::move(perms);
    // The key is the Unicode-lower-cased display name, so "alpha" sorts before "Beta" instead of
    // after it as plain byte order would place it.
    keyed.emplace_back(unicode_lower(app.name), std::move(app));
  }
  // Stable, so clients with equal names keep their first-seen order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AppPermissions> out;
  for (auto& [key, app] : keyed) out.push_back(std::move(app));
  return out;
}

Status reset_linux_permission(const std::string& category, const std::string& client,
                              const LinuxPermissionSources& sources) {
  // The id is validated before the store or any file is touched.
  if (!is_portal_app_id(client)) return Err{"Refused: not an application id: " + client};
  const LinuxPermissionCategory* cat = find_linux_category(category);
  if (cat == nullptr) return Err{"Unknown permission: " + category};
  if (cat->store) {
    if (!sources.bus) return Err{std::string(kStoreUnavailable) + ": " + sources.bus.error()};
    auto deleted = delete_store_permission(*sources.bus, *cat->store, client);
    if (!deleted) return Err{deleted.error()};
  } else {
    // Static resets only edit Flatpak override files, so snap ids and other non-Flatpak ids are
    // refused.
    if (client.rfind("snap.", 0) == 0 || !is_flatpak_app_id(client))
      return Err{"Refused: not a Flatpak application id: " + client};
    auto reset = reset_user_override(category, client, sources);
    if (!reset) return Err{reset.error()};
  }
  // Both branches end here: the grant is read again from its source, and the reset counts as done
  // only when it is gone.
  auto still = still_granted(*cat, client, sources);
  if (!still) return Err{still.error()};
  if (!*still) return ok_status();
  // The message depends on the source: a store grant that survived the delete, or static layers
  // other than the user's override still granting it.
  if (cat->store) return Err{"The desktop still reports this access after the reset — turn it off in Settings."};
  return Err{"The app's own Flatpak permissions (or a system-wide override) still grant this access — only your "
             "overrides can be reset from here; change it in Settings."};
}

}  // namespace vornix
