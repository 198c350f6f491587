/*
 * Finds browser caches, histories and cookies under a home folder and measures them.
 * privacy_places gives, per platform, the browser definitions and whether desktop traces are
 * added: a fixed table on macOS, and on Linux native, Flatpak and Snap variants derived from one
 * row per browser. collect_browser_data skips absent folders and finds the profiles of each
 * browser. It builds cache, history and cookie items from the paths that exist, merges definitions
 * that share an id, and orders the results: running browsers first, then by total size, then by
 * name. to_json turns one result into the page's JSON.
 */
#include "commands/privacy/browser_data.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/list_dir.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {
namespace fs = std::filesystem;

// A function-local static, built on the first call, so the returned reference stays valid. The
// fields are id, name, folder under home, process names and family; there is no separate cache
// folder and no profiles.ini reading.
const std::vector<BrowserDef>& browser_table() {
  static const std::vector<BrowserDef> table = {
      {"chrome", "Google Chrome", "Library/Application Support/Google/Chrome", {"Google Chrome"}, BrowserFamily::Chromium},
      {"brave", "Brave", "Library/Application Support/BraveSoftware/Brave-Browser", {"Brave Browser"},
       BrowserFamily::Chromium},
      {"arc", "Arc", "Library/Application Support/Arc", {"Arc"}, BrowserFamily::Chromium},
      {"edge", "Microsoft Edge", "Library/Application Support/Microsoft Edge", {"Microsoft Edge"},
       BrowserFamily::Chromium},
      {"vivaldi", "Vivaldi", "Library/Application Support/Vivaldi", {"Vivaldi"}, BrowserFamily::Chromium},
      {"firefox", "Firefox", "Library/Application Support/Firefox", {"firefox"}, BrowserFamily::Firefox},
  };
  return table;
}

namespace {

// One Linux browser: its folders under ~/.config and ~/.cache (or Firefox's), its Flatpak id
// and whether a snap of it keeps its profiles apart.
struct LinuxBrowser {
  const char* id;
  const char* name;
  const char* config;  // relative to ~/.config, or to home for Firefox
  const char* cache;   // relative to ~/.cache
  const char* flatpak;
  const char* snap_config;  // relative to ~/snap/<name>/common, "" when there is no snap
  const char* snap;
  std::vector<std::string> processes;
  BrowserFamily family;
};

// Worked example for the chromium row: native ".config/chromium" with cache ".cache/chromium";
// Flatpak ".var/app/org.chromium.Chromium/config/chromium" with cache
// ".var/app/org.chromium.Chromium/cache/chromium"; Snap "snap/chromium/common/chromium" with cache
// "snap/chromium/common/.cache/chromium".
std::vector<BrowserDef> linux_browsers() {
  const std::vector<LinuxBrowser> rows = {
      {"chrome", "Google Chrome", ".config/google-chrome", "google-chrome", "com.google.Chrome", "", "",
       {"chrome"}, BrowserFamily::Chromium},
      {"chromium", "Chromium", ".config/chromium", "chromium", "org.chromium.Chromium", "chromium", "chromium",
       {"chromium", "chromium-browser"}, BrowserFamily::Chromium},
      {"brave", "Brave", ".config/BraveSoftware/Brave-Browser", "BraveSoftware/Brave-Browser", "com.brave.Browser", "",
       "", {"brave"}, BrowserFamily::Chromium},
      {"edge", "Microsoft Edge", ".config/microsoft-edge", "microsoft-edge", "com.microsoft.Edge", "", "", {"msedge"},
       BrowserFamily::Chromium},
      {"vivaldi", "Vivaldi", ".config/vivaldi", "vivaldi", "com.vivaldi.Vivaldi", "", "", {"vivaldi-bin"},
       BrowserFamily::Chromium},
      {"firefox", "Firefox", ".mozilla/firefox", "mozilla/firefox", "org.mozilla.firefox", ".mozilla/firefox",
       "firefox", {"firefox", "firefox-bin", "firefox-esr"}, BrowserFamily::Firefox},
  };
  std::vector<BrowserDef> out;
  for (const LinuxBrowser& r : rows) {
    const bool ff = r.family == BrowserFamily::Firefox;
    const std::string cache = std::string(".cache/") + r.cache;
    // The last two fields are the separate cache folder and whether profiles come from
    // profiles.ini, which is true only for the Firefox family.
    out.push_back({r.id, r.name, r.config, r.processes, r.family, cache, ff});
    // Firefox 147 and later start new profiles under ~/.config.
    if (ff) out.push_back({r.id, r.name, ".config/mozilla/firefox", r.processes, r.family, cache, ff});
    // A Flatpak's ~/.config, ~/.cache and home are its own folders under ~/.var/app/<id>.
    const std::string app = std::string(".var/app/") + r.flatpak;
    // Non-Firefox config paths must start with ".config/", which is cut off and placed under the
    // Flatpak's own config folder; Firefox keeps its home-relative path.
    const std::string in_app = ff ? std::string(r.config) : std::string(r.config).substr(std::string(".config/").size());
    out.push_back({std::string(r.id) + "-flatpak", std::string(r.name) + " (Flatpak)",
                   ff ? app + "/" + in_app : app + "/config/" + in_app, r.processes, r.family,
                   app + "/cache/" + r.cache, ff});
    if (*r.snap) {
      const std::string common = std::string("snap/") + r.snap + "/common";
      out.push_back({std::string(r.id) + "-snap", std::string(r.name) + " (Snap)", common + "/" + r.snap_config,
                     r.processes, r.family, common + "/.cache/" + r.cache, ff});
    }
  }
  return out;
}

}  // namespace

// Both lists are built once, on the first call; only the Linux places add desktop traces.
const PrivacyPlaces& privacy_places(Platform platform) {
  static const PrivacyPlaces macos{browser_table(), false};
  static const PrivacyPlaces linux_places{linux_browsers(), true};
  return platform == Platform::Macos ? macos : linux_places;
}

Json to_json(const BrowserPrivacy& b) {
  Json items = Json::array();
  for (const auto& it : b.items) {
    Json j = Json::object();
    j["id"] = it.id;
    j["label"] = it.label;
    j["sizeBytes"] = it.size_bytes;
    j["paths"] = it.paths;
    items.push_back(std::move(j));
  }
  Json j = Json::object();
  j["id"] = b.id;
  j["name"] = b.name;
  j["running"] = b.running;
  j["items"] = std::move(items);
  return j;
}

namespace {

// A dangling link still counts as existing; an error while checking counts as absent.
bool lexists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Matches "Default", "Guest Profile" and names such as "Profile 1"; "System Profile" does not
// match.
bool is_chromium_profile_name(const std::string& name) {
  return name == "Default" || name == "Guest Profile" || name.rfind("Profile ", 0) == 0;
}

// Directory entries of `folder` (links not followed) whose name passes `keep`.
template <class Keep>
std::vector<fs::path> subfolders(const fs::path& folder, Keep keep) {
  std::vector<fs::path> out;
  const auto items = list_dir(folder);
  if (!items) return out;
  for (const DirItem& item : *items)
    if (item.kind == EntryKind::dir && keep(item.name)) out.push_back(folder / item.name);
  return out;
}

// Candidates that do not exist are dropped, so `paths` lists only real entries; their sizes are
// summed with saturation instead of wrapping.
PrivacyItem build_item(std::string id, std::string label, const std::vector<fs::path>& candidates) {
  PrivacyItem item{std::move(id), std::move(label), 0, {}};
  for (const auto& c : candidates) {
    if (!lexists(c)) continue;
    item.size_bytes = sat_add(item.size_bytes, dir_size(c).bytes);
    item.paths.push_back(path_text(c));
  }
  return item;
}

std::uint64_t total_size(const BrowserPrivacy& b) {
  std::uint64_t t = 0;
  for (const auto& it : b.items) t = sat_add(t, it.size_bytes);
  return t;
}

}  // namespace

// At most 64 KiB and 512 lines are read. Example with root R: a section with
// Path=Profiles/a.default is accepted as R/Profiles/a.default; Path=../x is rejected for its ".."
// step; Path=/elsewhere with IsRelative=0 is rejected because it lies outside R.
std::vector<fs::path> firefox_ini_profiles(std::string_view text, const fs::path& root) {
  constexpr std::size_t kMaxText = 64 * 1024;
  constexpr std::size_t kMaxLines = 512;
  text = text.substr(0, kMaxText);
  std::vector<fs::path> out;
  // One [section] at a time: its Path= and IsRelative= (relative unless it says 0).
  std::optional<std::string> path;
  bool relative = true;
  const auto flush = [&] {
    if (path && !path->empty()) {
      // Path and IsRelative stay pending until the next header or the end of the text, so they may
      // come in either order within a section.
      const fs::path p = relative ? root / *path : fs::path(*path);
      bool parent_step = false;
      for (const auto& c : p) parent_step = parent_step || c == "..";
      // Only profiles inside the browser's own folder: what lies elsewhere is not ours to clean.
      if (!parent_step && p.is_absolute() && path_starts_with(p, root) && !path_equal(p, root) &&
          std::find(out.begin(), out.end(), p) == out.end())
        out.push_back(p.lexically_normal());
    }
    path.reset();
    relative = true;
  };
  std::size_t lines = 0;
  while (!text.empty() && lines++ < kMaxLines) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      flush();
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    // A Path containing NUL is ignored, and a later Path in the same section replaces an earlier
    // one.
    if (key == "Path" && value.find('\0') == std::string_view::npos) path = std::string(value);
    if (key == "IsRelative") relative = value != "0";
  }
  flush();
  return out;
}

std::vector<fs::path> browser_profiles(const BrowserDef& def, const fs::path& browser_dir) {
  std::vector<fs::path> profiles;
  if (def.family == BrowserFamily::Chromium) {
    profiles = subfolders(browser_dir, [](const std::string& n) { return is_chromium_profile_name(n); });
  } else if (def.profiles_ini) {
    // The read cap matches firefox_ini_profiles's own 64 KiB limit; only entries that are real
    // directories, not links, are kept below.
    auto text = read_bounded(browser_dir / "profiles.ini", ReadLimits{64 * 1024});
    if (text) {
      for (auto& p : firefox_ini_profiles(*text, browser_dir))
        if (std::error_code ec; fs::symlink_status(p, ec).type() == fs::file_type::directory)
          profiles.push_back(std::move(p));
    }
  } else {
    // Definitions without profiles.ini, such as the macOS table's Firefox entry, take every
    // subfolder of "Profiles".
    profiles = subfolders(browser_dir / "Profiles", [](const std::string&) { return true; });
  }
  // Sorted so the results come in a fixed order.
  std::sort(profiles.begin(), profiles.end());
  return profiles;
}

namespace {

BrowserPrivacy browser_data(const BrowserDef& def, const fs::path& home, const std::vector<std::string>& process_names) {
  const fs::path b = home / def.folder;
  const std::vector<fs::path> profiles = browser_profiles(def, b);
  std::vector<fs::path> cache, history, cookies;
  for (const auto& p : profiles) {
    // The caches kept apart from the profile, under the same profile name.
    const fs::path apart = def.cache_folder.empty() ? fs::path() : home / def.cache_folder / p.lexically_relative(b);
    if (def.family == BrowserFamily::Chromium) {
      for (const char* n : {"Cache", "Code Cache", "GPUCache"}) cache.push_back(p / n);
      cache.push_back(p / "Service Worker" / "CacheStorage");
      if (!apart.empty())
        for (const char* n : {"Cache", "Code Cache"}) cache.push_back(apart / n);
      for (const char* n : {"History", "History-journal", "Visited Links", "Top Sites"}) history.push_back(p / n);
      for (const char* n : {"Cookies", "Cookies-journal"}) cookies.push_back(p / n);
      for (const char* n : {"Cookies", "Cookies-journal"}) cookies.push_back(p / "Network" / n);
    } else {
      for (const char* n : {"cache2", "startupCache"}) cache.push_back(p / n);
      if (!apart.empty())
        for (const char* n : {"cache2", "startupCache"}) cache.push_back(apart / n);
      for (const char* n : {"places.sqlite", "places.sqlite-wal"}) history.push_back(p / n);
      for (const char* n : {"cookies.sqlite", "cookies.sqlite-wal"}) cookies.push_back(p / n);
    }
  }
  // Shader caches lie at the browser level, shared by all profiles, so they are added once.
  if (def.family == BrowserFamily::Chromium) {
    cache.push_back(b / "ShaderCache");
    cache.push_back(b / "GrShaderCache");
  }
  BrowserPrivacy browser{def.id, def.name, false, {}};
  for (PrivacyItem item : {build_item("cache", "Cache", cache), build_item("history", "Historique", history),
                           build_item("cookies", "Cookies", cookies)}) {
    // Items with no existing path are left out, so a browser can end up with no items at all.
    if (!item.paths.empty()) browser.items.push_back(std::move(item));
  }
  // The browser counts as running when any running process name matches any of its own names,
  // ignoring ASCII case.
  browser.running = std::any_of(process_names.begin(), process_names.end(), [&](const std::string& n) {
    return std::any_of(def.process_names.begin(), def.process_names.end(),
                       [&](const std::string& want) { return ascii_iequal(n, want); });
  });
  return browser;
}

// What the desktop keeps of the user's activity: the recently used files and the thumbnails.
std::optional<BrowserPrivacy> desktop_traces(const fs::path& home) {
  std::vector<fs::path> thumbnails;
  for (const char* n : {"normal", "large", "x-large", "xx-large", "fail"})
    thumbnails.push_back(home / ".cache/thumbnails" / n);
  BrowserPrivacy d{"desktop", "Bureau", false, {}};
  for (PrivacyItem item : {build_item("recent", "Fichiers récents", {home / ".local/share/recently-used.xbel"}),
                           build_item("thumbnails", "Vignettes", thumbnails)}) {
    if (!item.paths.empty()) d.items.push_back(std::move(item));
  }
  // Nothing is returned when neither recent files nor thumbnails exist.
  if (d.items.empty()) return std::nullopt;
  return d;
}

}  // namespace

std::vector<BrowserPrivacy> collect_browser_data(const fs::path& home, const PrivacyPlaces& places,
                                                 const std::vector<std::string>& process_names) {
  std::vector<BrowserPrivacy> out;
  for (const auto& def : places.browsers) {
    if (!lexists(home / def.folder)) continue;
    // Firefox's two native folders are one browser: the second found joins the first.
    BrowserPrivacy b = browser_data(def, home, process_names);
    // Firefox's two native definitions share the id "firefox": the later one's items are merged
    // into the earlier result by item id, with sizes added under saturation and paths appended.
    auto same = std::find_if(out.begin(), out.end(), [&](const BrowserPrivacy& o) { return o.id == b.id; });
    if (same == out.end()) {
      out.push_back(std::move(b));
      continue;
    }
    for (auto& item : b.items) {
      auto mine = std::find_if(same->items.begin(), same->items.end(), [&](const PrivacyItem& i) { return i.id == item.id; });
      if (mine == same->items.end()) {
        same->items.push_back(std::move(item));
        continue;
      }
      mine->size_bytes = sat_add(mine->size_bytes, item.size_bytes);
      mine->paths.insert(mine->paths.end(), item.paths.begin(), item.paths.end());
    }
  }
  std::vector<std::pair<std::uint64_t, BrowserPrivacy>> keyed;
  // Each total is computed once before sorting instead of in every comparison.
  for (auto& b : out) keyed.emplace_back(total_size(b), std::move(b));
  // Example: a running 10 MB browser comes before an idle 2 GB one; among idle browsers 2 GB comes
  // before 1 GB, and equal sizes are ordered by name.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    if (x.second.running != y.second.running) return x.second.running;
    if (x.first != y.first) return x.first > y.first;
    return x.second.name < y.second.name;
  });
  out.clear();
  for (auto& [size, b] : keyed) out.push_back(std::move(b));
  // The desktop entry is added after sorting, so it always comes last.
  if (places.desktop_traces)
    if (auto d = desktop_traces(home)) out.push_back(std::move(*d));
  return out;
}

}  // namespace vornix
