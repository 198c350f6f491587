#pragma once
// Switching startup items: a launch agent moves between the agents folder and the quarantine
// folder (unloaded before, loaded after); a login item can only be deleted.
#include <filesystem>
#include <string>

#include "base/result.hpp"
#include "commands/startup/startup_item.hpp"

namespace vornix {

// The check of a launch-agent file name taken from an id: a bare "*.plist" name, nothing else.
Status validate_plist_filename(const std::string& name);

// Moves `name` from one folder to the other without ever replacing a file; the new path.
Result<std::filesystem::path> quarantine_toggle(const std::string& name, const std::filesystem::path& from_dir,
                                                const std::filesystem::path& to_dir);

// The System Events script that deletes the login item `name`.
std::string delete_login_item_script(const std::string& name);
Status delete_login_item(const std::string& name);

// Runs the launch-control tool with two arguments; the outcome is of no interest.
void launchctl(const std::string& verb, const std::string& path);

Result<StartupItem> set_startup_enabled(const std::filesystem::path& home, const std::string& id, bool enabled);

}  // namespace vornix
