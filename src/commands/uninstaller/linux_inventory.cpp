/*
 * Builds the Linux application list. list_linux_applications walks each entry folder in the order
 * dirs gives them, keeps the first readable, shown entry per desktop-file id, and remembers a
 * system file that a user entry shadows. adopt_dpkg_owners then asks the dpkg database once for
 * all system files, adopt_flatpak_facts runs flatpak list once, and each snap reads its current
 * revision. User entries whose program is an AppImage in ~/Applications become AppImage entries,
 * and AppImages that no entry launches are added bare before the list is sorted.
 */
#include "commands/uninstaller/linux_inventory.hpp"

#include <sys/stat.h>

#include <map>
#include <set>

#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "commands/uninstaller/desktop_app.hpp"
#include "commands/uninstaller/dpkg_db.hpp"
#include "commands/uninstaller/flatpak_list.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/list_dir.hpp"
#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/file_status.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace fs = std::filesystem;
namespace {

// Menus nest entries a level or two (kde4/okular.desktop); deeper is not an application folder.
constexpr int kMaxEntryDepth = 3;
// More entries than any desktop carries; the rest of a folder is not read.
constexpr std::size_t kMaxEntries = 20'000;

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// One shown entry, paired with the system file it overrides so that adopt_dpkg_owners can ask who
// owns that file.
struct Found {
  DesktopApp app;
  // The system entry a user's copy of the same id stands over: its owner is the application's.
  std::optional<fs::path> system_file;
};

// Every "*.desktop" below `dir` (links followed to their files, folders not), as paths below it.
void entry_files(const fs::path& dir, const fs::path& relative, int depth, std::vector<fs::path>& out) {
  const auto items = list_dir(dir / relative);
  if (!items) return;
  for (const DirItem& item : *items) {
    // The cap is checked before each item, so one entry folder yields at most kMaxEntries paths,
    // however its files are spread.
    if (out.size() >= kMaxEntries) return;
    const fs::path rel = relative / item.name;
    if (item.kind == EntryKind::dir) {
      // Depth starts at 0 for the entry folder itself, so with kMaxEntryDepth 3 subfolders at
      // depth 1 and 2 are read and a folder three levels down is not: root/a/b/x.desktop is found,
      // root/a/b/c/x.desktop is not.
      if (depth + 1 < kMaxEntryDepth) entry_files(dir, rel, depth + 1, out);
    } else if (ends_with(item.name, ".desktop") && (item.kind == EntryKind::file || item.kind == EntryKind::link)) {
      out.push_back(rel);
    }
  }
}

// The path dpkg records for a file below the system root.
std::string dpkg_path(const fs::path& file, const fs::path& system_root) {
  // With system_root /mnt/root, /mnt/root/usr/share/applications/vim.desktop becomes
  // /usr/share/applications/vim.desktop; the leading slash is added because the relative path has
  // none.
  return "/" + file.lexically_relative(system_root).generic_string();
}

// Collects the system-side file of each found entry, asks dpkg_owners once for the whole batch,
// then marks each owned entry as a deb with its package name and, when the status file lists it,
// its version and installed size.
void adopt_dpkg_owners(std::vector<Found>& found, const ApplicationDirs& dirs) {
  std::vector<std::string> wanted;
  std::vector<std::pair<Found*, std::string>> asks;
  for (Found& f : found) {
    std::optional<fs::path> file;
    // A system entry stands for its own file and a user entry for the system file it shadows;
    // entries with neither are not asked about.
    if (f.app.source == EntrySource::system_data) file = fs::path(*f.app.entry.desktop_file);
    else if (f.system_file) file = f.system_file;
    if (!file) continue;
    // The pointers into `found` stay valid because nothing is added to that vector while they are
    // used.
    asks.emplace_back(&f, dpkg_path(*file, dirs.system_root));
    wanted.push_back(asks.back().second);
  }
  if (wanted.empty()) return;
  const auto owners = dpkg_owners(dirs.dpkg / "info", wanted);
  if (owners.empty()) return;
  // If the status file can't be read, owned entries are still marked deb but keep the version and
  // size they had.
  const auto status = read_bounded(dirs.dpkg / "status", {kDpkgStatusCap, LastLink::refuse, SizeKind::exact});
  const auto packages = status ? parse_dpkg_status(*status) : std::map<std::string, DpkgPackage>{};
  for (auto& [f, path] : asks) {
    const auto owner = owners.find(path);
    if (owner == owners.end()) continue;
    AppEntry& e = f->app.entry;
    e.kind = kAppDeb;
    e.package = owner->second;
    e.is_system = true;
    if (const auto p = packages.find(owner->second); p != packages.end()) {
      e.version = utf8_lossy(p->second.version);
      // Installed-Size is given in KiB, so it is multiplied by 1024; sat_mul comes from the
      // saturating helpers.
      e.size_bytes = sat_mul(p->second.installed_kib, 1024);
    }
  }
}

void adopt_flatpak_facts(std::vector<Found>& found) {
  bool any = false;
  // flatpak is only run when at least one entry is a Flatpak.
  for (const Found& f : found) any = any || f.app.entry.kind == kAppFlatpakUser || f.app.entry.kind == kAppFlatpakSystem;
  if (!any) return;
  const ProcessOutcome run = run_process(flatpak_list_argv());
  // A failed run leaves every Flatpak entry's version and size as they were.
  if (!run.success()) return;
  const auto rows = parse_flatpak_list(run.out);
  for (Found& f : found) {
    AppEntry& e = f.app.entry;
    const bool user = e.kind == kAppFlatpakUser;
    if (!user && e.kind != kAppFlatpakSystem) continue;
    for (const FlatpakApp& row : rows) {
      // A row must match both the id and whether its installation is "user", so an id installed
      // both per-user and system-wide gets the matching row for each entry.
      if (row.id != e.match_keys.flatpak_id || (row.installation == "user") != user) continue;
      if (!row.version.empty()) e.version = utf8_lossy(row.version);
      // A row with no size sets the size to 0.
      e.size_bytes = row.size_bytes.value_or(0);
      break;
    }
  }
}

// A snap's current revision: its file's size and the version its metadata gives.
void adopt_snap_facts(AppEntry& e, const ApplicationDirs& dirs) {
  const std::string& name = e.match_keys.snap_name;
  // The name becomes a path component below, so a name with a slash, or "." or "..", is refused
  // before it is joined.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return;
  std::error_code ec;
  const fs::path current = fs::read_symlink(dirs.snaps / name / "current", ec);
  // The current link must be a bare revision such as "42", which gives name_42.snap; a target with
  // a folder part is refused.
  if (ec || current.has_parent_path()) return;
  const fs::path file = dirs.snap_files / (name + "_" + current.string() + ".snap");
  struct stat st{};
  // The size is the .snap file's own, taken without following a link and only when it is a regular
  // file.
  if (file_status(file, Follow::no, st) == 0 && S_ISREG(st.st_mode)) e.size_bytes = static_cast<std::uint64_t>(st.st_size);
  const auto yaml = read_bounded(dirs.snaps / name / current / "meta" / "snap.yaml", {1 << 20, LastLink::refuse, SizeKind::exact});
  if (!yaml) return;
  std::size_t start = 0;
  while (start < yaml->size()) {
    std::size_t end = yaml->find('\n', start);
    if (end == std::string::npos) end = yaml->size();
    std::string_view line(yaml->data() + start, end - start);
    start = end + 1;
    // Only a line starting exactly with "version:" counts, so an indented key of the same name is
    // skipped; the first one found is used.
    if (line.substr(0, 8) != "version:") continue;
    line.remove_prefix(8);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    // Surrounding spaces, a trailing carriage return and one pair of matching quotes are removed:
    // version: '2.1' gives 2.1.
    if (line.size() >= 2 && (line.front() == '\'' || line.front() == '"') && line.back() == line.front())
      line = line.substr(1, line.size() - 2);
    e.version = utf8_lossy(line);
    return;
  }
}

bool is_appimage_name(std::string_view name) {
  // More than nine characters are required, so ".AppImage" alone is not a name; the suffix is
  // compared in any case, so foo.appimage counts.
  return name.size() > 9 && ascii_iequal(std::string(name.substr(name.size() - 9)), ".AppImage");
}

// The AppImages of ~/Applications: regular files only (a link may point anywhere).
std::vector<fs::path> appimage_files(const fs::path& dir) {
  std::vector<fs::path> out;
  const auto items = list_dir(dir);
  if (!items) return out;
  for (const DirItem& item : *items) {
    if (!is_appimage_name(item.name)) continue;
    struct stat st{};
    const fs::path p = dir / item.name;
    if (file_status(p, Follow::no, st) == 0 && S_ISREG(st.st_mode)) out.push_back(p);
  }
  return out;
}

AppEntry bare_appimage(const fs::path& file) {
  AppEntry e;
  std::string stem = path_text(file.filename());
  // is_appimage_name has guaranteed more than nine characters, so cutting the suffix leaves a
  // non-empty stem: Foo.AppImage gives Foo.
  stem.resize(stem.size() - 9);
  e.name = stem;
  e.bundle_id = stem;
  e.path = file;
  e.location = "user";
  e.kind = kAppImage;
  e.match_keys.exec_name = path_text(file.filename());
  return e;
}

}  // namespace

std::vector<AppEntry> list_linux_applications(const ApplicationDirs& dirs, std::string_view locale) {
  std::vector<Found> found;
  std::map<std::string, std::size_t> by_id;  // desktop-file id → its winner in `found`, or npos
  for (const EntryFolder& folder : dirs.entry_folders) {
    std::vector<fs::path> files;
    entry_files(folder.dir, {}, 0, files);
    for (const fs::path& rel : files) {
      // Entries found below different folders share an id when their paths below those folders
      // give the same desktop_file_id.
      const std::string id = desktop_file_id(rel);
      // Folders are read in order, so the first folder holding an id wins; a later copy only
      // matters when it is a system file behind a user winner.
      if (const auto seen = by_id.find(id); seen != by_id.end()) {
        // The user's copy of a system entry: the system's file says who owns the application.
        if (seen->second != std::string::npos && folder.source == EntrySource::system_data) {
          Found& winner = found[seen->second];
          // Only the first system file behind a user entry is kept.
          if (winner.app.source == EntrySource::user_data && !winner.system_file) winner.system_file = folder.dir / rel;
        }
        continue;
      }
      // The id is marked before reading so that a later folder's copy is skipped even when this
      // one can't be read or is hidden.
      by_id[id] = std::string::npos;
      const auto entry = read_desktop_entry(folder.dir / rel);
      if (!entry) continue;
      auto app = desktop_app(*entry, folder, rel, locale);
      if (!app) continue;  // hidden: it also hides the system's entry of the same id
      by_id[id] = found.size();
      found.push_back(Found{std::move(*app), std::nullopt});
    }
  }

  // Both run before the final loop, which reads the kinds and sizes they set.
  adopt_dpkg_owners(found, dirs);
  adopt_flatpak_facts(found);

  std::vector<AppEntry> apps;
  std::set<std::string> launched;  // AppImages a user entry launches
  const auto images = appimage_files(dirs.appimages);
  for (Found& f : found) {
    AppEntry& e = f.app.entry;
    if (e.kind == kAppSnap) adopt_snap_facts(e, dirs);
    // A user entry whose program is exactly the path of an AppImage becomes that AppImage, its
    // path naming the image file instead of the entry.
    if (e.kind == kAppUser && !f.app.program.empty()) {
      for (const fs::path& image : images) {
        if (f.app.program != image.string()) continue;
        e.kind = kAppImage;
        e.path = image;
        e.size_bytes = dir_size(image).bytes;
        // Remembered so the image is not listed a second time as a bare AppImage.
        launched.insert(image.string());
      }
    }
    // Bundle and footprint sizes are the same figure the owner reported.
    e.bundle_bytes = e.footprint_bytes = e.size_bytes;
    apps.push_back(std::move(e));
  }
  for (const fs::path& image : images) {
    if (launched.count(image.string()) != 0) continue;
    AppEntry e = bare_appimage(image);
    e.size_bytes = e.bundle_bytes = e.footprint_bytes = dir_size(image).bytes;
    apps.push_back(std::move(e));
  }
  sort_apps(apps);
  return apps;
}

}  // namespace vornix
