// app-leftovers: what applications that are no longer installed left behind: on macOS their
// preferences, saved states and containers; on Linux their Flatpak homes and their folders of
// settings, data and state.
#include <algorithm>

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "commands/smart_scan/category_rules.hpp"
#include "commands/smart_scan/plist_string.hpp"
#include "fs_walk/fs_walk.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

bool ends_with(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool starts_with(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Whether the last component of a path has the extension "app", in any letter case.
bool has_app_extension(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const std::string name = p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1);
  if (name == "..") return false;
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  return ascii_iequal(std::string_view(name).substr(dot + 1), "app");
}

void add_bundle_id(const fs::path& app, std::set<std::string>& ids) {
  // A bundle without a readable string CFBundleIdentifier adds nothing.
  if (auto id = plist_string(app / "Contents/Info.plist", "CFBundleIdentifier")) ids.insert(*id);
}

}  // namespace

std::set<std::string> installed_app_ids(const fs::path& home, const ScanSources& sources,
                                        const LeftoverPlaces& places) {
  std::set<std::string> ids;
  // A desktop entry's id is its name below the applications folder, "/" read as "-".
  for (const auto& folder : places.desktop_entry_folders) {
    for (const auto& c : list_children(folder).children) {
      // Eight is the length of ".desktop", so foo.desktop gives "foo".
      if (ends_with(c.name, ".desktop")) ids.insert(c.name.substr(0, c.name.size() - 8));
      // Only real folders are entered; a linked folder is not followed.
      if (!is_real_dir(c.path)) continue;
      for (const auto& e : list_children(c.path).children)
        if (ends_with(e.name, ".desktop")) ids.insert(c.name + "-" + e.name.substr(0, e.name.size() - 8));
    }
  }
  // A Flatpak app's id, or a snap's name, is its folder's name.
  for (const auto& folder : places.flatpak_app_folders)
    for (const auto& c : list_children(folder).children) ids.insert(c.name);
  for (const auto& folder : places.snap_folders)
    for (const auto& c : list_children(folder).children) ids.insert(c.name);
  // Bundle ids are gathered only when the profile's places ask for them, which also decides
  // whether mdfind runs.
  if (!places.bundles) return ids;
  for (auto& id : installed_bundle_ids(home, sources)) ids.insert(id);
  return ids;
}

std::set<std::string> installed_bundle_ids(const fs::path& home, const ScanSources& sources) {
  std::set<std::string> ids;
  // Spotlight's list of application bundles; only its output lines matter, not its status.
  const ProcessOutcome found = run_process({"mdfind", "kMDItemContentType == 'com.apple.application-bundle'"});
  // A started run is read even when it fails. A run that never started just leaves these ids out,
  // and the folder scan below still applies.
  if (found.started) {
    const std::string out = utf8_lossy(found.out);
    std::size_t start = 0;
    while (start < out.size()) {
      auto end = out.find('\n', start);
      if (end == std::string::npos) end = out.size();
      const std::string line(trim_space(std::string_view(out).substr(start, end - start)));
      start = end + 1;
      // Lines are trimmed and must name a path ending in .app before its Info.plist is read.
      if (has_app_extension(line)) add_bundle_id(line, ids);
    }
  }
  std::vector<fs::path> folders = sources.app_folders;
  // The user's own Applications folder is searched alongside the configured ones, one level deep.
  folders.push_back(home / "Applications");
  for (const auto& folder : folders)
    for (const auto& c : list_children(folder).children)
      if (has_app_extension(c.name)) add_bundle_id(c.path, ids);
  return ids;
}

std::string vendor_prefix(const std::string& bundle_id) {
  const auto first = bundle_id.find('.');
  if (first == std::string::npos) return bundle_id;
  const auto second = bundle_id.find('.', first + 1);
  // E.g. "com.example.Editor" gives "com.example", and "com.example", which has one dot, gives
  // itself.
  return second == std::string::npos ? bundle_id : bundle_id.substr(0, second);
}

std::optional<std::string> leftover_stem(const std::string& name) {
  std::string stem = name;
  if (ends_with(stem, ".plist")) {
    stem.resize(stem.size() - 6);
  } else if (ends_with(stem, ".savedState")) {
    stem.resize(stem.size() - 11);
  }
  // E.g. "com.example.Editor.plist" gives the stem "com.example.Editor", while "com.example.plist"
  // leaves only one dot and is never a leftover.
  if (std::count(stem.begin(), stem.end(), '.') < 2) return std::nullopt;
  // Only ASCII letters, digits, dots, hyphens and underscores are allowed; any other character,
  // including any non-ASCII one, rules the name out.
  const bool plain = std::all_of(stem.begin(), stem.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
  if (!plain) return std::nullopt;
  // Names in the system's own domains are never judged.
  for (std::string_view system : {"com.apple.", "group.com.apple.", "systemgroup."})
    if (starts_with(stem, system)) return std::nullopt;
  return stem;
}

void scan_app_leftovers(const fs::path& home, const ScanSources& sources, const ScanPlaces& places,
                        CategoryRun& run) {
  const std::set<std::string> installed = installed_app_ids(home, sources, places.leftovers);
  std::set<std::string> vendors;
  // A stem that shares a vendor with any installed id is kept: with com.example.Editor installed,
  // com.example.Viewer.plist is not listed.
  for (const auto& id : installed) vendors.insert(vendor_prefix(id));

  // An application's own home (~/.var/app/<id>) is left over once that id is not installed.
  for (const std::string& folder : places.leftovers.app_home_folders) {
    for (const auto& c : list_children(home / folder).children) {
      // Ids are matched exactly, letter case included; a link or a plain file here is never
      // listed.
      if (installed.count(c.name) || !is_real_dir(c.path)) continue;
      const auto bytes = dir_size(c.path).bytes;
      // Empty folders are not listed.
      if (bytes == 0) continue;
      run.add({c.path, c.name, bytes, std::nullopt});
    }
  }
  for (const std::string& folder : places.leftovers.stem_folders) {
    for (const auto& c : list_children(home / folder).children) {
      const auto stem = leftover_stem(c.name);
      if (!stem || installed.count(*stem) || vendors.count(vendor_prefix(*stem))) continue;
      const auto st = lstat_of(c.path);
      // Files and folders both qualify, but links never do; the item carries the stem as its name,
      // not the file name.
      if (!st || S_ISLNK(st->st_mode)) continue;
      const auto bytes = dir_size(c.path).bytes;
      if (bytes == 0) continue;
      run.add({c.path, *stem, bytes, std::nullopt});
    }
  }
}

}  // namespace vornix
