/*
 * Lists what starts at login in two groups. Login items come from running the System Events script
 * through osascript and parsing its tab-separated lines. Launch agents come from the .plist files
 * in the agents folder, listed as enabled, and in the quarantine folders, listed as disabled. Each
 * group is sorted on its own by lower-cased name, with login items first. A failing script or an
 * unreadable folder gives fewer items, never an error.
 */
#include "commands/startup/startup_list.hpp"

#include <algorithm>

#include "base/path_text.hpp"
#include "base/property_list.hpp"
#include "base/text_case.hpp"
#include "commands/startup/display_names.hpp"
#include "fs_walk/list_dir.hpp"
#include "platform/app_data.hpp"
#include "platform/bounded_read.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace fs = std::filesystem;

// parse_login_items splits each line at its first tab, so the line shape built here and that
// parser must change together.
const char* const kLoginItemsScript =
    "tell application \"System Events\"\n"
    "    set out to \"\"\n"
    "    repeat with li in login items\n"
    "        set out to out & (name of li) & tab & (path of li) & linefeed\n"
    "    end repeat\n"
    "    return out\n"
    "end tell";

fs::path agents_dir(const fs::path& home) { return home / "Library" / "LaunchAgents"; }

fs::path quarantine_dir(const fs::path& home) { return app_data_dir_in(home) / "quarantine" / "launch-agents"; }

fs::path legacy_quarantine_dir(const fs::path& home) {
  return home / "Library" / "Application Support" / "app.vornix" / "quarantine" / "launch-agents";
}

// Each key is lowered once up front rather than in every comparison. The stable sort keeps items
// with equal keys, such as "Foo" and "foo", in the order they were collected.
void sort_by_lower_name(std::vector<StartupItem>& items) {
  std::vector<std::pair<std::string, StartupItem>> keyed;
  keyed.reserve(items.size());
  for (auto& it : items) keyed.emplace_back(unicode_lower(it.name), std::move(it));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  items.clear();
  for (auto& [key, it] : keyed) items.push_back(std::move(it));
}

// Splits on LF, drops trailing CRs and skips blank lines. "Helper\t/Applications/Helper.app" gives
// name "Helper", path "/Applications/Helper.app" and id "login:Helper". A line with no tab becomes
// the name with an empty path.
std::vector<StartupItem> parse_login_items(const std::string& output) {
  std::vector<StartupItem> items;
  const std::string text = utf8_lossy(output);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    StartupItem item;
    const size_t tab = line.find('\t');
    item.name = tab == std::string::npos ? line : line.substr(0, tab);
    item.path = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    item.id = "login:" + item.name;
    item.kind = "login-item";
    item.enabled = true;
    humanized(item);
    items.push_back(std::move(item));
  }
  return items;
}

// Any failure of osascript yields an empty list, so a script that cannot run looks the same as
// having no login items.
std::vector<StartupItem> collect_login_items() {
  const ProcessOutcome r = run_process({"osascript", "-e", kLoginItemsScript});
  if (!r.success()) return {};
  return parse_login_items(r.out);
}

// is_regular_file follows links and reports false on error, so dangling links and unreadable
// entries are skipped. Sorting makes the result independent of the directory's listing order.
std::vector<fs::path> list_plists(const fs::path& folder) {
  std::vector<fs::path> found;
  const auto items = list_dir(folder);
  if (!items) return found;
  for (const DirItem& item : *items) {
    fs::path path = folder / item.name;
    std::error_code fec;
    if (!fs::is_regular_file(path, fec)) continue;
    const std::string ext = utf8_lossy(path.extension().native());
    if (ascii_iequal(ext, ".plist")) found.push_back(std::move(path));
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A file that cannot be read or parsed still gives an item: the name falls back to the file name
// and detail stays empty. detail prefers Program, then the first ProgramArguments entry.
StartupItem build_agent_item(const fs::path& path, bool enabled) {
  StartupItem item;
  const std::string file_name = path_text(path.filename());
  std::optional<std::string> label, program;
  // Agents are often links into a package's folder: the file launchd would load is read.
  const auto data = read_bounded(path, {kReadCap, LastLink::follow, SizeKind::exact});
  if (const auto list = data ? parse_property_list(*data) : std::nullopt) {
    label = list->str("Label");
    program = list->str("Program");
    if (!program) program = list->first_of("ProgramArguments");
  }
  item.id = "agent:" + file_name;
  item.name = label ? *label : file_name;
  item.kind = "launch-agent";
  item.path = path_text(path);
  item.enabled = enabled;
  item.detail = program;
  humanized(item);
  return item;
}

// The legacy folder is read only when it differs from the current quarantine, so the same files
// are not listed twice.
std::vector<StartupItem> collect_agents(const fs::path& home) {
  std::vector<StartupItem> items;
  for (const auto& p : list_plists(agents_dir(home))) items.push_back(build_agent_item(p, true));
  for (const auto& p : list_plists(quarantine_dir(home))) items.push_back(build_agent_item(p, false));
  // Agents switched off by earlier versions, which kept them apart from our other data here.
  if (legacy_quarantine_dir(home) != quarantine_dir(home)) {
    for (const auto& p : list_plists(legacy_quarantine_dir(home))) items.push_back(build_agent_item(p, false));
  }
  return items;
}

std::vector<StartupItem> list_startup_items(const fs::path& home) {
  std::vector<StartupItem> logins = collect_login_items();
  sort_by_lower_name(logins);
  std::vector<StartupItem> agents = collect_agents(home);
  sort_by_lower_name(agents);
  logins.insert(logins.end(), std::make_move_iterator(agents.begin()), std::make_move_iterator(agents.end()));
  return logins;
}

}  // namespace vornix
