#pragma once
// One desktop entry read as an installed application: its id, shown name, the program it runs
// and the keys its own files are named after. Owner facts (package, version, size) come later,
// from the owners' databases, once for every entry together.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commands/uninstaller/inventory.hpp"
#include "platform/application_dirs.hpp"
#include "platform/desktop_entry.hpp"

namespace vornix {

struct DesktopApp {
  AppEntry entry;          // name, bundleId, path, location, kind (from its folder), match keys
  std::string program;     // Exec's program as written ("/usr/bin/chromium", "vim"), "" when none
  EntrySource source = EntrySource::user_data;
};

// The program an Exec line launches: its first word, quotes removed, after any leading "env" and
// VAR=value words.
std::string launched_program(std::string_view exec);
// The base name of that program, unless it only launches someone else's program (flatpak,
// snap, env, a shell), where it names nothing of the application's own.
std::string exec_match_name(std::string_view exec);

// The application an entry describes, or nothing: not Type=Application, NoDisplay=true,
// Hidden=true. `relative` is its path below the folder; `locale` picks Name[locale].
std::optional<DesktopApp> desktop_app(const DesktopEntry& entry, const EntryFolder& folder,
                                      const std::filesystem::path& relative, std::string_view locale);

}  // namespace vornix
