/*
 * Turns one parsed desktop entry into an application record for the Linux inventory. exec_words
 * splits an Exec value following the key-file quoting. launched_program skips a leading env
 * together with its assignments and options. exec_match_name then drops launchers and field codes,
 * so only a name that the application's own files could carry remains. desktop_app rejects hidden
 * entries and entries that are not applications. It then fills the id, name, path, kind and match
 * keys from the entry and its folder.
 */
#include "commands/uninstaller/desktop_app.hpp"

#include <array>

#include "base/path_text.hpp"

namespace vornix {
namespace fs = std::filesystem;
namespace {

// Launchers whose name is not the application's: matching on them would find their own files.
constexpr std::array<std::string_view, 9> kLaunchers = {"flatpak", "snap", "env", "sh", "bash", "dash",
                                                        "gtk-launch", "xdg-open", "pkexec"};

// The words of an Exec value, with the key-file format's quoting ("…" with \\ escapes) undone.
std::vector<std::string> exec_words(std::string_view exec, std::size_t most) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  // Splitting stops once `most` words are collected, so the rest of a long Exec line is never
  // scanned.
  for (std::size_t i = 0; i < exec.size() && words.size() < most; ++i) {
    const char c = exec[i];
    if (quoted) {
      // Inside quotes, a backslash keeps the next character as written. A backslash at the very
      // end is kept as itself.
      if (c == '\\' && i + 1 < exec.size()) {
        word += exec[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      // `any` marks a word as started even when its quotes enclose nothing, so "" yields one empty
      // word.
      quoted = any = true;
    } else if (c == ' ' || c == '\t') {
      if (any) words.push_back(std::move(word));
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  // The last word has no following space to end it, so it is added here.
  if (any && words.size() < most) words.push_back(std::move(word));
  return words;
}

bool is_assignment(const std::string& word) {
  const auto eq = word.find('=');
  // A word counts as VAR=value only when '=' is not first and no '/' comes before it. So "A=1"
  // counts, but "/opt/x=y" does not.
  return eq != std::string::npos && eq > 0 && word.find('/') > eq;
}

std::string base_name(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Which kind a folder's entries are before their owners are asked.
const char* folder_kind(EntrySource source) {
  switch (source) {
    case EntrySource::user_data: return kAppUser;
    case EntrySource::flatpak_user: return kAppFlatpakUser;
    case EntrySource::flatpak_system: return kAppFlatpakSystem;
    case EntrySource::snap: return kAppSnap;
    case EntrySource::system_data:
    case EntrySource::local_data: return kAppLocal;  // a Debian package's once dpkg owns it
  }
  return kAppLocal;
}

}  // namespace

std::string launched_program(std::string_view exec) {
  // A handful of words is enough to get past "env A=1 B=2".
  const auto words = exec_words(exec, 16);
  std::size_t i = 0;
  if (i < words.size() && base_name(words[i]) == "env") {
    ++i;
    // Options are skipped along with assignments. For "env -u HOME A=1 vim %U", the index passes
    // -u, HOME and A=1 and stops at vim.
    while (i < words.size() && (is_assignment(words[i]) || (!words[i].empty() && words[i][0] == '-'))) {
      // "-u NAME" and "-C DIR" take the next word with them.
      if (words[i] == "-u" || words[i] == "-C" || words[i] == "--unset" || words[i] == "--chdir") ++i;
      ++i;
    }
  }
  // An Exec made only of env and its settings names no program, so the result is "".
  return i < words.size() ? words[i] : std::string();
}

std::string exec_match_name(std::string_view exec) {
  // Only the base name is compared, so "/usr/bin/flatpak run …" is caught as a launcher too.
  const std::string name = base_name(launched_program(exec));
  for (std::string_view l : kLaunchers)
    if (name == l) return {};
  // A field code is not a program ("%U" alone).
  if (name.empty() || name[0] == '%') return {};
  return name;
}

std::optional<DesktopApp> desktop_app(const DesktopEntry& entry, const EntryFolder& folder, const fs::path& relative,
                                      std::string_view locale) {
  const std::string* type = entry.get("Type");
  if (type == nullptr || *type != "Application") return std::nullopt;
  // A missing NoDisplay or Hidden key counts as false.
  if (entry.flag("NoDisplay").value_or(false) || entry.flag("Hidden").value_or(false)) return std::nullopt;

  DesktopApp app;
  app.source = folder.source;
  AppEntry& e = app.entry;
  std::string id = desktop_file_id(relative);
  std::string stem = path_text(relative.filename());
  // The ".desktop" suffix is cut from both the stem and the id only when something comes before
  // it; a name that is just ".desktop" stays as it is.
  if (stem.size() > 8 && stem.compare(stem.size() - 8, 8, ".desktop") == 0) stem.resize(stem.size() - 8);
  if (id.size() > 8 && id.compare(id.size() - 8, 8, ".desktop") == 0) id.resize(id.size() - 8);

  LinuxMatchKeys& k = e.match_keys;
  k.desktop_stem = utf8_lossy(stem);
  if (const std::string* f = entry.get("X-Flatpak")) k.flatpak_id = utf8_lossy(*f);
  if (const std::string* exec = entry.get("Exec")) {
    app.program = launched_program(*exec);
    k.exec_name = utf8_lossy(exec_match_name(*exec));
  }
  if (const std::string* w = entry.get("StartupWMClass")) k.wm_class = utf8_lossy(*w);
  if (folder.source == EntrySource::snap) {
    // snapd names its exports "<snap>_<app>.desktop".
    if (const std::string* s = entry.get("X-SnapInstanceName")) {
      k.snap_name = utf8_lossy(*s);
    } else {
      // Without that key, the stem up to its first '_' is used; a stem with no '_' is used whole.
      k.snap_name = k.desktop_stem.substr(0, k.desktop_stem.find('_'));
    }
  }

  // When the entry has a Flatpak id, that id becomes bundleId in place of the desktop-file id.
  e.bundle_id = k.flatpak_id.empty() ? utf8_lossy(id) : k.flatpak_id;
  const std::string* name = entry.localized("Name", locale);
  // A missing or empty localized Name falls back to the stem.
  e.name = name != nullptr && !name->empty() ? utf8_lossy(*name) : k.desktop_stem;
  e.path = folder.dir / relative;
  e.desktop_file = path_text(e.path);
  e.location = folder.system ? "system" : "user";
  e.kind = folder_kind(folder.source);
  e.is_system = folder.source == EntrySource::flatpak_system;
  // When both are set, the snap name ends up as the package, because it is assigned last.
  if (!k.flatpak_id.empty()) e.package = k.flatpak_id;
  if (!k.snap_name.empty()) e.package = k.snap_name;
  return app;
}

}  // namespace vornix
