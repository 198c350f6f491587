/*
 * Derives the keys that a Linux application's leftover files are named after. linux_app_keys
 * gathers ids from the entry's file stem, X-Flatpak and an extra id. It then adds names from
 * Exec's program and StartupWMClass that no id already matches, plus an Icon without a slash.
 * matches_keys tests a folder name against such keys.
 */
#include "commands/uninstaller/linux_app_keys.hpp"

#include <algorithm>

#include "base/text_case.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// Programs that start another one: their name says nothing about the application they start
// ("flatpak run org.gimp.GIMP", "steam steam://rungameid/570", "env FOO=1 app").
constexpr std::string_view kLaunchers[] = {"env",  "flatpak", "sh",     "bash",     "snap", "steam",
                                           "java", "python",  "python3", "xdg-open", "gio",  "wine"};

}  // namespace

// A key that is empty, "." or "..", holds a slash, or repeats an existing key in any ASCII case is
// dropped.
void add_key(std::vector<std::string>& keys, std::string key) {
  if (key.empty() || key == "." || key == ".." || key.find('/') != std::string::npos) return;
  for (const auto& k : keys)
    if (ascii_iequal(k, key)) return;
  keys.push_back(std::move(key));
}

std::string exec_program(std::string_view exec) {
  while (!exec.empty() && (exec.front() == ' ' || exec.front() == '\t')) exec.remove_prefix(1);
  if (exec.empty()) return {};
  // A quoted first word runs to the closing quote, with a backslash copying the next character as
  // is; an unquoted word ends at the first space or tab.
  if (exec.front() == '"') {
    std::string out;
    for (std::size_t i = 1; i < exec.size() && exec[i] != '"'; ++i) {
      if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
      out += exec[i];
    }
    return out;
  }
  const auto end = exec.find_first_of(" \t");
  return std::string(exec.substr(0, end));
}

bool is_reverse_dns(std::string_view id) {
  // Two or more dots and none at either end: "org.gnome.Maps" qualifies, "vim" does not.
  return std::count(id.begin(), id.end(), '.') >= 2 && id.front() != '.' && id.back() != '.';
}

LinuxAppKeys linux_app_keys(const fs::path& entry_path, const DesktopEntry& entry, const std::string& extra) {
  LinuxAppKeys k;
  std::string stem = entry_path.filename().native();
  if (stem.size() > 8 && stem.compare(stem.size() - 8, 8, ".desktop") == 0) stem.resize(stem.size() - 8);
  add_key(k.ids, stem);
  if (const std::string* flatpak = entry.get("X-Flatpak")) add_key(k.ids, *flatpak);
  add_key(k.ids, extra);
  auto add_name = [&k](std::string name) {
    if (!matches_keys(name, k.ids)) add_key(k.names, std::move(name));
  };
  if (const std::string* exec = entry.get("Exec")) {
    const std::string program = fs::path(exec_program(*exec)).filename().native();
    const bool launcher = std::find(std::begin(kLaunchers), std::end(kLaunchers), program) != std::end(kLaunchers);
    if (!launcher) add_name(program);
  }
  if (const std::string* wm = entry.get("StartupWMClass")) add_name(*wm);
  if (const std::string* icon = entry.get("Icon"); icon && icon->find('/') == std::string::npos) k.icon = *icon;
  return k;
}

bool matches_keys(std::string_view name, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (ascii_iequal(name, key)) return true;
    // A reverse-DNS key also matches as a substring, so "org.gnome.Maps" matches
    // "org.gnome.Maps.Devel"; any other key must equal the whole name, apart from ASCII case.
    if (is_reverse_dns(key) && name.find(key) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace vornix
