#pragma once
// Listing what starts at login: the user's login items (through System Events) and the user's
// launch agents, enabled ones in the agents folder and disabled ones in the quarantine folder.
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "commands/startup/startup_item.hpp"

namespace vornix {

// ~/Library/LaunchAgents and the private folder that holds switched-off agents (in the
// application-data folder); where earlier versions kept them, still read and restored from.
std::filesystem::path agents_dir(const std::filesystem::path& home);
std::filesystem::path quarantine_dir(const std::filesystem::path& home);
std::filesystem::path legacy_quarantine_dir(const std::filesystem::path& home);

// The System Events script that prints one "name<TAB>path" line per login item.
extern const char* const kLoginItemsScript;

std::vector<StartupItem> collect_login_items();
// Login items from the listing script's output.
std::vector<StartupItem> parse_login_items(const std::string& output);
std::vector<StartupItem> collect_agents(const std::filesystem::path& home);
// Regular files (links followed) with a ".plist" extension in any ASCII case, sorted by path.
std::vector<std::filesystem::path> list_plists(const std::filesystem::path& folder);
StartupItem build_agent_item(const std::filesystem::path& path, bool enabled);

// Stable sort by name converted to lower case (full Unicode), compared byte-wise.
void sort_by_lower_name(std::vector<StartupItem>& items);

// Login items, then launch agents, each run sorted by lower-cased name.
std::vector<StartupItem> list_startup_items(const std::filesystem::path& home);

}  // namespace vornix
