/*
 * Builds per-application privacy permission records from the grant rows of the privacy databases,
 * and resets one category for one application. Listing groups rows by client in first-seen order
 * and keeps only rows whose service belongs to a known category. app_record then reduces each
 * client's permissions to one per category and names the client. Resetting runs the reset tool
 * once per service of the category, then reads the grants again to confirm nothing of that
 * category is left.
 */
#include "commands/permissions/app_permissions.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "base/last_component.hpp"
#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "commands/permissions/categories.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace fs = std::filesystem;

// Field names here are the keys the listing's JSON carries.
Json to_json(const AppPermissions& app) {
  Json perms = Json::array();
  for (const auto& p : app.permissions) {
    Json j = Json::object();
    j["label"] = p.label;
    j["category"] = p.category;
    j["limited"] = p.limited;
    j["system"] = p.system;
    perms.push_back(std::move(j));
  }
  Json j = Json::object();
  j["client"] = app.client;
  j["name"] = app.name;
  j["isPath"] = app.is_path;
  j["installed"] = app.installed;
  j["permissions"] = std::move(perms);
  return j;
}

namespace {

// A client starting with '/' is identified by a file path rather than a bundle identifier.
bool is_path_client(const std::string& client) { return !client.empty() && client.front() == '/'; }

}  // namespace

AppPermissions app_record(const std::string& client, std::vector<Permission> perms, const BundleLookup& lookup) {
  AppPermissions app;
  app.client = client;
  // Groups by category and puts a full grant ahead of a limited one inside each group; being
  // stable, it otherwise keeps the incoming order.
  std::stable_sort(perms.begin(), perms.end(), [](const Permission& a, const Permission& b) {
    if (a.category != b.category) return a.category < b.category;
    return !a.limited && b.limited;
  });
  // Keeps the first permission of each category, so a full grant wins over a limited one when both
  // exist.
  std::vector<Permission> kept;
  for (auto& p : perms)
    if (kept.empty() || kept.back().category != p.category) kept.push_back(std::move(p));
  std::stable_sort(kept.begin(), kept.end(), [](const Permission& a, const Permission& b) { return a.label < b.label; });
  app.permissions = std::move(kept);

  if (is_path_client(client)) {
    app.is_path = true;
    const size_t app_at = client.find(".app");
    std::error_code ec;
    // Example: "/Applications/Foo.app/Contents/MacOS/foo" probes "/Applications/Foo.app" and is
    // named "Foo"; a path without ".app" probes itself and is named after its last component.
    const fs::path probe = app_at == std::string::npos ? fs::path(client) : fs::path(client.substr(0, app_at + 4));
    app.installed = fs::exists(probe, ec);
    if (app_at != std::string::npos) {
      const size_t slash = client.rfind('/', app_at);
      app.name = client.substr(slash + 1, app_at - slash - 1);
    } else {
      const auto last = last_component(client);
      app.name = last ? utf8_lossy(*last) : client;
    }
    return app;
  }
  // Without a lookup, or when it finds nothing or a path with an empty stem, the client counts as
  // not installed.
  std::optional<fs::path> location = lookup ? lookup(client) : std::nullopt;
  const std::string stem = location ? path_text(location->stem()) : std::string();
  if (!stem.empty()) {
    app.installed = true;
    app.name = stem;
  } else {
    app.installed = false;
    const size_t dot = client.rfind('.');
    // Example: "com.example.Editor" is named "Editor"; an identifier without a dot keeps its whole
    // text.
    app.name = dot == std::string::npos ? client : client.substr(dot + 1);
  }
  return app;
}

Result<std::vector<AppPermissions>> collect_permissions(bool full_disk_access, const TccSources& sources,
                                                        const BundleLookup& lookup) {
  // The listing needs Full Disk Access to read the databases, so without it only this error code
  // is returned.
  if (!full_disk_access) return Err{"FDA_REQUIRED"};
  std::vector<std::string> order;
  std::map<std::string, std::vector<Permission>> by_client;
  for (const auto& row : all_grants(sources)) {
    const PermissionCategory* cat = category_of_service(row.service);
    if (cat == nullptr) continue;
    // The map collects each client's permissions, while order remembers when each client was first
    // seen.
    auto [it, inserted] = by_client.try_emplace(row.client);
    if (inserted) order.push_back(row.client);
    it->second.push_back({cat->label, cat->id, row.limited, row.system});
  }
  std::vector<std::pair<std::string, AppPermissions>> keyed;
  for (const auto& client : order) {
    AppPermissions app = app_record(client, std::move(by_client[client]), lookup);
    // Sorting on the lower-cased name makes case not matter; the stable sort keeps first-seen
    // order among equal names.
    keyed.emplace_back(unicode_lower(app.name), std::move(app));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AppPermissions> out;
  for (auto& [key, app] : keyed) out.push_back(std::move(app));
  return out;
}

Status reset_sync(const std::string& category, const std::string& client, const TccSources& sources,
                  const std::string& tccutil) {
  // Path clients and the app's own identifier are refused before any tool runs.
  if (is_path_client(client))
    return Err{"This app is identified by a file path, not a bundle id — use System Settings for it."};
  if (client == "app.vornix") return Err{"Refused: manage Vornix's own permissions from System Settings."};
  const PermissionCategory* cat = find_category(category);
  if (cat == nullptr) return Err{"Unknown permission: " + category};
  std::optional<std::string> last_refusal;
  // A tool that cannot be launched ends the reset at once; a run that fails keeps its trimmed
  // standard error, when not empty, as the latest refusal.
  for (const auto& service : cat->reset_services) {
    const ProcessOutcome r = run_process({tccutil, "reset", service, client});
    if (!r.started) return Err{"Could not run tccutil: " + r.start_error};
    if (!r.success()) {
      const std::string err = utf8_lossy(r.err);
      const std::string_view trimmed = trim_unicode_space(err);
      if (!trimmed.empty()) last_refusal = std::string(trimmed);
    }
  }
  // The databases are read again after the resets, and only the services this client still holds
  // are kept.
  std::set<std::string> still;
  for (const auto& row : all_grants(sources))
    if (row.client == client) still.insert(row.service);
  for (const auto& service : cat->db_services) {
    if (still.count(service) == 0) continue;
    // A remaining grant is reported with the tool's own refusal when there was one, else with a
    // generic hint.
    if (last_refusal) return Err{"macOS refused the reset: " + *last_refusal};
    return Err{"macOS still reports this access after the reset — turn it off in System Settings."};
  }
  return ok_status();
}

}  // namespace vornix
