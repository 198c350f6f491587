#include "commands/privacy/browser_data.hpp"

#include <algorithm>

#include "fs_walk/fs_walk.hpp"
#include "fs_walk/list_dir.hpp"
#include "lib/path_text.hpp"
#include "lib/saturating.hpp"
#include "lib/text_case.hpp"

namespace vornix {
namespace fs = std::filesystem;

const std::vector<BrowserDef>& browser_table() {
  static const std::vector<BrowserDef> table = {
      {"chrome", "Google Chrome", "Google/Chrome", "Google Chrome", BrowserFamily::Chromium},
      {"brave", "Brave", "BraveSoftware/Brave-Browser", "Brave Browser", BrowserFamily::Chromium},
      {"arc", "Arc", "Arc", "Arc", BrowserFamily::Chromium},
      {"edge", "Microsoft Edge", "Microsoft Edge", "Microsoft Edge", BrowserFamily::Chromium},
      {"vivaldi", "Vivaldi", "Vivaldi", "Vivaldi", BrowserFamily::Chromium},
      {"firefox", "Firefox", "Firefox", "firefox", BrowserFamily::Firefox},
  };
  return table;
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

bool lexists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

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

std::vector<fs::path> browser_profiles(const BrowserDef& def, const fs::path& browser_dir) {
  std::vector<fs::path> profiles =
      def.family == BrowserFamily::Chromium
          ? subfolders(browser_dir, [](const std::string& n) { return is_chromium_profile_name(n); })
          : subfolders(browser_dir / "Profiles", [](const std::string&) { return true; });
  std::sort(profiles.begin(), profiles.end());
  return profiles;
}

std::vector<BrowserPrivacy> collect_browser_data(const fs::path& app_support,
                                                 const std::vector<std::string>& process_names) {
  std::vector<BrowserPrivacy> out;
  for (const auto& def : browser_table()) {
    const fs::path b = app_support / def.folder;
    if (!lexists(b)) continue;
    const std::vector<fs::path> profiles = browser_profiles(def, b);
    std::vector<fs::path> cache, history, cookies;
    for (const auto& p : profiles) {
      if (def.family == BrowserFamily::Chromium) {
        for (const char* n : {"Cache", "Code Cache", "GPUCache"}) cache.push_back(p / n);
        cache.push_back(p / "Service Worker" / "CacheStorage");
        for (const char* n : {"History", "History-journal", "Visited Links", "Top Sites"}) history.push_back(p / n);
        for (const char* n : {"Cookies", "Cookies-journal"}) cookies.push_back(p / n);
        for (const char* n : {"Cookies", "Cookies-journal"}) cookies.push_back(p / "Network" / n);
      } else {
        for (const char* n : {"cache2", "startupCache"}) cache.push_back(p / n);
        for (const char* n : {"places.sqlite", "places.sqlite-wal"}) history.push_back(p / n);
        for (const char* n : {"cookies.sqlite", "cookies.sqlite-wal"}) cookies.push_back(p / n);
      }
    }
    if (def.family == BrowserFamily::Chromium) {
      cache.push_back(b / "ShaderCache");
      cache.push_back(b / "GrShaderCache");
    }
    BrowserPrivacy browser{def.id, def.name, false, {}};
    for (PrivacyItem item : {build_item("cache", "Cache", cache), build_item("history", "Historique", history),
                             build_item("cookies", "Cookies", cookies)}) {
      if (!item.paths.empty()) browser.items.push_back(std::move(item));
    }
    browser.running = std::any_of(process_names.begin(), process_names.end(),
                                  [&](const std::string& n) { return ascii_iequal(n, def.process_name); });
    out.push_back(std::move(browser));
  }
  std::vector<std::pair<std::uint64_t, BrowserPrivacy>> keyed;
  for (auto& b : out) keyed.emplace_back(total_size(b), std::move(b));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    if (x.second.running != y.second.running) return x.second.running;
    if (x.first != y.first) return x.first > y.first;
    return x.second.name < y.second.name;
  });
  out.clear();
  for (auto& [size, b] : keyed) out.push_back(std::move(b));
  return out;
}

}  // namespace vornix
