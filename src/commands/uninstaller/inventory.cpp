/*
 * Builds the macOS application inventory and its JSON form. list_applications_in gathers the
 * direct .app entries of three folders through collect_apps. collect_apps reads each bundle's
 * Info.plist for its id, shown name and version, sizes the bundle, judges it system from its
 * resolved path, and adds a Steam game's size to its footprint. sort_apps then orders the list.
 * to_json writes the ten shared keys, and the Linux keys only when kind is set.
 */
#include "commands/uninstaller/inventory.hpp"

#include <algorithm>

#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "commands/uninstaller/info_plist.hpp"
#include "commands/uninstaller/steam.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/list_dir.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// Empty match keys are written as JSON null rather than as empty strings.
Json text_or_null(const std::string& s) { return s.empty() ? Json(nullptr) : Json(s); }

}  // namespace

Json to_json(const AppEntry& app) {
  Json out{{"name", app.name},
              {"bundleId", app.bundle_id},
              {"path", path_text(app.path)},
              {"sizeBytes", app.size_bytes},
              {"bundleBytes", app.bundle_bytes},
              {"footprintBytes", app.footprint_bytes},
              {"steamAppId", json_or_null(app.steam_app_id)},
              {"version", json_or_null(app.version)},
              {"isSystem", app.is_system},
              {"location", app.location}};
  if (auto uri = lossy_path_uri(app.path)) out["pathUri"] = std::move(*uri);
  // An empty kind marks a macOS record, which ends here with its ten keys, eleven with pathUri.
  if (app.kind.empty()) return out;
  out["kind"] = app.kind;
  out["package"] = json_or_null(app.package);
  out["desktopFile"] = json_or_null(app.desktop_file);
  const LinuxMatchKeys& k = app.match_keys;
  out["matchKeys"] = Json{{"desktopStem", text_or_null(k.desktop_stem)},
                          {"flatpakId", text_or_null(k.flatpak_id)},
                          {"execName", text_or_null(k.exec_name)},
                          {"wmClass", text_or_null(k.wm_class)},
                          {"snapName", text_or_null(k.snap_name)}};
  return out;
}

bool has_app_extension(const fs::path& entry) {
  const std::string ext = entry.extension().string();  // ".app" or ""
  return ascii_iequal(ext, ".app");
}

bool is_system_app(const std::string& bundle_id, const fs::path& resolved) {
  // Any com.apple. identifier counts, whatever its path. Otherwise a bundle under
  // /System/Applications counts, but one under /System/Volumes/Data does not.
  if (bundle_id.rfind("com.apple.", 0) == 0) return true;
  return path_starts_with(resolved, "/System") && !path_starts_with(resolved, "/System/Volumes/Data");
}

void collect_apps(const fs::path& folder, const std::string& location, const fs::path& home,
                  std::vector<AppEntry>& list) {
  const auto items = list_dir(folder);
  if (!items) return;
  for (const DirItem& item : *items) {
    const fs::path entry = folder / item.name;
    if (!has_app_extension(entry)) continue;
    std::error_code sec;
    const auto st = fs::symlink_status(entry, sec);
    // Symbolic links are skipped; an entry whose link status cannot be read is kept.
    if (!sec && fs::is_symlink(st)) continue;

    AppEntry app;
    const auto plist = read_info_plist(entry);
    const std::string stem = path_text(entry.stem());
    app.name = stem;
    if (plist) {
      app.bundle_id = utf8_lossy(plist->str("CFBundleIdentifier").value_or(""));
      // CFBundleName is used only when there is no CFBundleDisplayName at all; an empty display
      // name leaves the folder stem as the name.
      std::optional<std::string> shown = plist->str("CFBundleDisplayName");
      if (!shown) shown = plist->str("CFBundleName");
      if (shown && !shown->empty()) app.name = utf8_lossy(*shown);
      if (auto v = plist->str("CFBundleShortVersionString")) app.version = utf8_lossy(*v);
    }

    std::error_code rec;
    fs::path resolved = fs::canonical(entry, rec);
    // A path that cannot be resolved is judged as found.
    if (rec) resolved = entry;
    app.is_system = is_system_app(app.bundle_id, resolved);

    // Both sizes come from one walk. The footprint starts there and grows only by a Steam game's
    // known size, saturating instead of wrapping.
    app.bundle_bytes = app.size_bytes = dir_size(entry).bytes;
    app.footprint_bytes = app.bundle_bytes;
    if (const auto game = steam_game_info(entry, home)) {
      app.steam_app_id = game->app_id;
      if (game->size_on_disk) app.footprint_bytes = sat_add(app.bundle_bytes, *game->size_on_disk);
    }
    app.path = entry;
    app.location = location;
    list.push_back(std::move(app));
  }
}

void sort_apps(std::vector<AppEntry>& apps) {
  std::vector<std::pair<std::string, AppEntry>> keyed;
  keyed.reserve(apps.size());
  // The lower-cased name is computed once per entry rather than in every comparison.
  for (auto& a : apps) keyed.emplace_back(unicode_lower(a.name), std::move(a));
  // 5 GB sorts before 200 MB. Two entries of 1 MB sort "alpha" before "Beta", because both names
  // are lower-cased first.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    if (x.second.footprint_bytes != y.second.footprint_bytes)
      return x.second.footprint_bytes > y.second.footprint_bytes;
    return x.first < y.first;  // std::string compares bytes as unsigned char
  });
  apps.clear();
  for (auto& k : keyed) apps.push_back(std::move(k.second));
}

std::vector<AppEntry> list_applications_in(const fs::path& home, const fs::path& system_root) {
  std::vector<AppEntry> apps;
  collect_apps(system_root / "Applications", "system", home, apps);
  collect_apps(system_root / "Applications" / "Utilities", "system", home, apps);
  collect_apps(home / "Applications", "user", home, apps);
  sort_apps(apps);
  return apps;
}

}  // namespace vornix
