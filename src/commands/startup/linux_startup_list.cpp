#include "commands/startup/linux_startup_list.hpp"

#include <algorithm>
#include <set>

#include "base/path_text.hpp"
#include "commands/startup/autostart_edit.hpp"
#include "commands/startup/display_names.hpp"
#include "commands/startup/startup_list.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/list_names.hpp"
#include "platform/unit_file.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDesktopSuffix = ".desktop";
// The unit kinds a user enables to start them with the session.
constexpr std::string_view kUnitSuffixes[] = {".service", ".socket", ".timer", ".path"};
// Units that systemd makes from autostart entries: those entries are listed already.
constexpr std::string_view kGeneratedSuffix = "@autostart.service";

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool regular_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);  // a link is followed
}

// A link is judged by where it leads when trashed (often a package's file, never trashed), so
// only a file of the user's own is offered for the Trash.
bool own_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(p, ec));
}

std::string stem_of(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::vector<std::string> names_in(const fs::path& folder) {
  int error = 0;
  return list_names(folder, error);
}

// The units linked from the user's *.wants/ and *.requires/ folders, by name.
std::set<std::string> enabled_units(const fs::path& units_user) {
  std::set<std::string> out;
  for (const std::string& folder : names_in(units_user)) {
    if (!ends_with(folder, ".wants") && !ends_with(folder, ".requires")) continue;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(units_user / folder, ec))) continue;
    for (std::string& unit : names_in(units_user / folder))
      if (valid_unit_name(unit)) out.insert(std::move(unit));
  }
  return out;
}

// The file of a unit: the user's own, else a vendor one; for an instance ("a@x.service") its
// template ("a@.service").
std::optional<fs::path> unit_file_of(const LinuxStartupPlaces& places, const std::string& name, bool& user_owned) {
  std::vector<std::string> names = {name};
  const std::size_t at = name.find('@');
  if (at != std::string::npos) names.push_back(name.substr(0, at + 1) + name.substr(name.rfind('.')));
  for (const auto& n : names) {
    if (regular_file(places.units_user / n)) {
      user_owned = true;
      return places.units_user / n;
    }
  }
  user_owned = false;
  for (const auto& dir : places.unit_vendor_dirs)
    for (const auto& n : names)
      if (regular_file(dir / n)) return dir / n;
  return std::nullopt;
}

}  // namespace

bool valid_autostart_name(std::string_view name) {
  return name.size() > kDesktopSuffix.size() && ends_with(name, kDesktopSuffix) &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
         name.front() != '.';
}

bool valid_unit_name(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '-' || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
                    c == '_' || c == '.' || c == '-' || c == '@' || c == '\\';
    if (!ok) return false;
  }
  for (const auto suffix : kUnitSuffixes)
    if (name.size() > suffix.size() && ends_with(name, suffix)) return !ends_with(name, "@" + std::string(suffix));
  return false;
}

std::optional<StartupItem> build_autostart_item(const LinuxStartupPlaces& places, const std::string& name) {
  const fs::path user = places.autostart_user / name;
  const fs::path system = places.autostart_system / name;
  const bool has_user = regular_file(user);
  const bool has_system = regular_file(system);
  if (!has_user && !has_system) return std::nullopt;
  const fs::path& path = has_user ? user : system;
  const auto entry = read_desktop_entry(path);
  StartupItem item;
  item.id = "autostart:" + name;
  const std::string* display = entry ? entry->get("Name") : nullptr;
  item.name = display != nullptr && !display->empty() ? utf8_lossy(*display) : utf8_lossy(name);
  item.kind = "login-item";
  item.path = path_text(path);
  // An entry that cannot be read is still what the folder holds; the desktop would try it.
  item.enabled = !entry || autostart_enabled(*entry);
  if (entry)
    if (const std::string* exec = entry->get("Exec")) item.detail = utf8_lossy(*exec);
  item.display_name = display != nullptr && !display->empty() ? item.name : prettify_label(stem_of(item.name));
  LinuxStartupDetails d;
  d.system = has_system;
  // Only the user's own entry goes to the Trash; a copy over a system entry is switched instead.
  d.removable = has_user && !has_system && own_file(user);
  if (entry) {
    for (auto& s : entry->list("OnlyShowIn")) d.only_show_in.push_back(utf8_lossy(s));
    for (auto& s : entry->list("NotShowIn")) d.not_show_in.push_back(utf8_lossy(s));
    if (const std::string* app = entry->get("X-Flatpak"); app != nullptr && !app->empty()) d.flatpak = utf8_lossy(*app);
  }
  item.linux_details = std::move(d);
  return item;
}

std::vector<StartupItem> collect_autostart_entries(const LinuxStartupPlaces& places) {
  std::set<std::string> names;
  for (const fs::path* dir : {&places.autostart_user, &places.autostart_system})
    for (std::string& n : names_in(*dir))
      if (valid_autostart_name(n)) names.insert(std::move(n));
  std::vector<StartupItem> items;
  for (const auto& n : names)
    if (auto item = build_autostart_item(places, n)) items.push_back(std::move(*item));
  return items;
}

std::optional<StartupItem> build_unit_item(const LinuxStartupPlaces& places, const std::string& name) {
  if (!valid_unit_name(name) || ends_with(name, kGeneratedSuffix)) return std::nullopt;
  const std::set<std::string> enabled = enabled_units(places.units_user);
  bool user_owned = false;
  const auto file = unit_file_of(places, name, user_owned);
  const bool linked = enabled.count(name) > 0;
  // A name the user neither wrote nor enabled is not the user's startup item.
  if (!linked && !(file && user_owned && file->parent_path() == places.units_user)) return std::nullopt;
  StartupItem item;
  item.id = "unit:" + name;
  item.name = name;
  item.kind = "launch-agent";
  item.path = file ? path_text(*file) : path_text(places.units_user / name);
  item.enabled = linked;
  std::optional<UnitFile> unit;
  if (file)
    if (auto u = read_unit_file(*file)) unit = std::move(*u);
  const std::string* exec = unit ? unit->get("Service", "ExecStart") : nullptr;
  if (exec != nullptr && !exec->empty()) item.detail = utf8_lossy(*exec);
  const std::string* description = unit ? unit->get("Unit", "Description") : nullptr;
  item.display_name = description != nullptr && !description->empty() ? utf8_lossy(*description)
                                                                       : prettify_label(stem_of(name));
  LinuxStartupDetails d;
  d.system = !(file && user_owned);
  // Switched off first: an enabled unit's file still has links pointing at it.
  d.removable = file && user_owned && !linked && file->parent_path() == places.units_user && own_file(*file);
  item.linux_details = std::move(d);
  return item;
}

std::vector<StartupItem> collect_user_units(const LinuxStartupPlaces& places) {
  std::set<std::string> names = enabled_units(places.units_user);
  for (std::string& n : names_in(places.units_user))
    if (valid_unit_name(n) && regular_file(places.units_user / n)) names.insert(std::move(n));
  std::vector<StartupItem> items;
  for (const auto& n : names)
    if (auto item = build_unit_item(places, n)) items.push_back(std::move(*item));
  return items;
}

std::vector<StartupItem> list_linux_startup_items(const LinuxStartupPlaces& places) {
  std::vector<StartupItem> entries = collect_autostart_entries(places);
  sort_by_lower_name(entries);
  std::vector<StartupItem> units = collect_user_units(places);
  sort_by_lower_name(units);
  entries.insert(entries.end(), std::make_move_iterator(units.begin()), std::make_move_iterator(units.end()));
  return entries;
}

}  // namespace vornix
