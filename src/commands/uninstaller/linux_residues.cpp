/*
 * Finds a Linux application's leftovers in the home folder. find_linux_residues reads every
 * installed desktop entry and gathers the application's own ids, names and icon, either from its
 * own entry or from the entries that run its program file, and gathers the keys of every other
 * entry as claimed. It then lists each place of linux_residue_places, expanding "*", and keeps an
 * item whose name matches the application's keys and no claimed key. Steam game folders are found
 * separately, kept out of the place matches, and put first by game_first_then_largest.
 */
#include "commands/uninstaller/linux_residues.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "commands/uninstaller/linux_app_keys.hpp"
#include "commands/uninstaller/steam.hpp"
#include "fs_walk/list_dir.hpp"
#include "platform/desktop_entry.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// A leading dot alone is not an extension: ".bashrc" stays whole, "code.desktop" gives "code",
// "a.b.png" gives "a.b".
std::string without_extension(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The places' folders, "*" expanded to the folders found there.
std::vector<fs::path> expand(const fs::path& home, const std::string& row) {
  std::vector<fs::path> out{home};
  for (const auto& part : fs::path(row)) {
    std::vector<fs::path> next;
    for (const fs::path& base : out) {
      if (part.native() != "*") {
        next.push_back(base / part);
        continue;
      }
      const auto items = list_dir(base);
      if (!items) continue;
      for (const DirItem& item : *items)
        if (item.kind == EntryKind::dir) next.push_back(base / item.name);
    }
    out = std::move(next);
  }
  return out;
}

struct InstalledEntry {
  fs::path path;
  DesktopEntry entry;
};

// Only the top level of each folder is read, and entries that fail to parse are dropped.
std::vector<InstalledEntry> desktop_entries(const std::vector<fs::path>& folders) {
  std::vector<InstalledEntry> out;
  for (const fs::path& folder : folders) {
    const auto items = list_dir(folder);
    if (!items) continue;
    for (const DirItem& item : *items) {
      if (!ends_with(item.name, ".desktop")) continue;
      auto parsed = read_desktop_entry(folder / item.name);
      if (parsed) out.push_back({folder / item.name, std::move(*parsed)});
    }
  }
  return out;
}

std::string stem_of(const fs::path& entry) { return without_extension(entry.filename().native()); }

// The Exec program is compared exactly as written, so an Exec naming the same program by another
// path or by a bare name does not count; an empty program never matches.
bool runs(const DesktopEntry& e, const std::string& program) {
  const std::string* exec = e.get("Exec");
  return exec && !program.empty() && exec_program(*exec) == program;
}

}  // namespace

const std::vector<LinuxResiduePlace>& linux_residue_places() {
  static const std::vector<LinuxResiduePlace> places = {
      {".config", "Config", false},
      {".local/share", "Data", false},
      {".cache", "Cache", false},
      {".local/state", "State", false},
      {".var/app", "Flatpak", false},
      {"snap", "Snap", false},
      {".config/autostart", "Autostart", true},
      {".local/share/applications", "Menu entry", true},
      {".local/share/icons/hicolor/*/apps", "Icons", true},
  };
  return places;
}

std::vector<fs::path> linux_entry_folders(const fs::path& home, const fs::path& system_root) {
  return {system_root / "usr/share/applications",
          system_root / "usr/local/share/applications",
          system_root / "var/lib/flatpak/exports/share/applications",
          system_root / "var/lib/snapd/desktop/applications",
          home / ".local/share/applications",
          home / ".local/share/flatpak/exports/share/applications"};
}

std::vector<Residue> find_linux_residues(const fs::path& home, const fs::path& system_root,
                                         const std::string& bundle_id, const std::string& app_path) {
  const fs::path app(app_path);
  const bool is_entry = ends_with(app_path, ".desktop");
  const std::vector<InstalledEntry> installed = desktop_entries(linux_entry_folders(home, system_root));

  // The application's own keys: from its entry, or for a program file from the entries that run it.
  LinuxAppKeys own;
  std::vector<std::string> own_stems;
  // Ids are merged once each, names that already match an id are dropped, the first non-empty icon
  // is kept, and the entry's stem is remembered so copies of it in other folders are not treated
  // as another application.
  auto take = [&own, &own_stems](const fs::path& path, const DesktopEntry& e, const std::string& extra) {
    LinuxAppKeys k = linux_app_keys(path, e, extra);
    for (auto& id : k.ids) add_key(own.ids, std::move(id));
    for (auto& n : k.names)
      if (!matches_keys(n, own.ids)) add_key(own.names, std::move(n));
    if (own.icon.empty()) own.icon = k.icon;
    own_stems.push_back(stem_of(path));
  };
  if (is_entry) {
    if (auto e = read_desktop_entry(app)) take(app, *e, bundle_id);
  } else {
    std::string stem = app.filename().native();
    // My.AppImage gives "My"; any other program file keeps its whole name as a key.
    if (ascii_iequal(fs::path(stem).extension().native(), ".AppImage")) stem = without_extension(stem);
    add_key(own.ids, stem);
    add_key(own.ids, bundle_id);
    for (const InstalledEntry& e : installed)
      if (runs(e.entry, app_path)) take(e.path, e.entry, {});
  }
  // Icons answer to the ids and the Icon theme name, not to Exec or window-class names.
  std::vector<std::string> icon_keys = own.ids;
  add_key(icon_keys, own.icon);

  // What the other installed applications answer to.
  std::vector<std::string> claimed;
  for (const InstalledEntry& e : installed) {
    const std::string stem = stem_of(e.path);
    // An entry is the application's own when it is the path itself, runs the program file, or
    // shares a stem with one taken, so a user copy of the application's system entry claims
    // nothing against it.
    const bool mine = e.path == app || runs(e.entry, app_path) ||
                      std::any_of(own_stems.begin(), own_stems.end(), [&](const auto& s) { return s == stem; });
    if (mine) continue;
    LinuxAppKeys k = linux_app_keys(e.path, e.entry);
    for (auto& key : k.ids) add_key(claimed, std::move(key));
    for (auto& key : k.names) add_key(claimed, std::move(key));
    add_key(claimed, k.icon);
  }

  std::vector<Residue> game;
  if (const auto info = steam_game_info(app, home, Platform::Linux)) {
    game = steam_residues(*info, home);
    for (auto& icon : steam_icon_residues(info->app_id, home)) game.push_back(std::move(icon));
  }

  std::vector<Residue> found;
  for (const LinuxResiduePlace& place : linux_residue_places()) {
    for (const fs::path& folder : expand(home, place.folder)) {
      const auto items = list_dir(folder);
      if (!items) continue;
      for (const DirItem& item : *items) {
        const fs::path entry = folder / item.name;
        // The application's own path and Steam's folders are skipped, so each of those appears at
        // most once, in the game list.
        if (entry == app || std::any_of(game.begin(), game.end(), [&](const Residue& g) { return g.path == entry; }))
          continue;
        const std::string name = place.entries_are_files ? without_extension(item.name) : item.name;
        const bool is_icon = std::string_view(place.label) == "Icons";
        const char* match = nullptr;
        // An id match is tried before a name match, and the match label records which one
        // succeeded.
        if (matches_keys(name, is_icon ? icon_keys : own.ids)) {
          match = "bundle-id";
        } else if (matches_keys(name, own.names)) {
          match = "name";
        } else if (place.entries_are_files && !is_icon && !is_entry && ends_with(item.name, ".desktop")) {
          // A menu or autostart entry that runs the program file is its own, whatever its name.
          if (auto e = read_desktop_entry(entry); e && runs(*e, app_path)) match = "bundle-id";
        }
        // A claimed key vetoes even an id match, so a folder that another application also answers
        // to is left alone.
        if (!match || matches_keys(name, claimed)) continue;
        found.push_back(residue_at(entry, match, place.label));
      }
    }
  }
  return game_first_then_largest(std::move(game), std::move(found));
}

}  // namespace vornix
