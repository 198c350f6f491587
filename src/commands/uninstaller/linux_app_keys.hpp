#pragma once
// The names by which a Linux application's own files are recognised: its desktop entry's file
// stem, its Flatpak id, the base name of the program its Exec runs and its StartupWMClass.
// Linux folder names are short and lower-case ("chromium", "Code"), so a name matches a key only
// when equal to it in any ASCII case; only reverse-DNS ids (two dots or more) are specific enough
// to be found inside a longer name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop_entry.hpp"

namespace vornix {

struct LinuxAppKeys {
  std::vector<std::string> ids;    // the file stem, the Flatpak id, the inventory's id: each once
  std::vector<std::string> names;  // the Exec base name and StartupWMClass when not already ids
  std::string icon;                // the entry's Icon when it is a theme name, else ""
};

// The keys of a desktop entry found at `entry_path`; `extra` (an id the inventory knows the
// application by) joins them when not empty.
LinuxAppKeys linux_app_keys(const std::filesystem::path& entry_path, const DesktopEntry& entry,
                            const std::string& extra = {});

// The program an Exec line runs: its first word, unquoted, as given (a path or a bare name).
std::string exec_program(std::string_view exec);

// True when `id` has two dots or more and neither starts nor ends with one.
bool is_reverse_dns(std::string_view id);

// Whether a file or folder named `name` belongs to an application with these keys.
bool matches_keys(std::string_view name, const std::vector<std::string>& keys);
// Adds a key unless empty, a path, or already there in another case.
void add_key(std::vector<std::string>& keys, std::string key);

}  // namespace vornix
