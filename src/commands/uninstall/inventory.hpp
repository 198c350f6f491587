#pragma once
// The inventory of installed applications: the direct entries of /Applications,
// /Applications/Utilities and ~/Applications, each sized, with its game footprint when it is a
// Steam launcher. Rebuilt on every call.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/json.hpp"

namespace vornix {

struct AppEntry {
  std::string name;
  std::string bundle_id;  // "" when none is known
  std::filesystem::path path;  // exact, as found in its folder (not resolved); shown as text, with its URI where that is lossy
  std::uint64_t size_bytes = 0;
  std::uint64_t bundle_bytes = 0;
  std::uint64_t footprint_bytes = 0;  // bundle plus the game's size on disk, saturating
  std::optional<std::string> steam_app_id;
  std::optional<std::string> version;
  bool is_system = false;
  std::string location;  // "system" or "user"
};

Json to_json(const AppEntry& app);

// True for a ".app" entry name in any ASCII case (exactly three letters after the dot).
bool has_app_extension(const std::filesystem::path& entry);
// Apple's own identifiers, or a bundle whose resolved path lies in the system volume (the data
// volume mounted under /System/Volumes/Data does not count).
bool is_system_app(const std::string& bundle_id, const std::filesystem::path& resolved);

// Appends one entry per application bundle found directly in `folder`, in listing order.
void collect_apps(const std::filesystem::path& folder, const std::string& location,
                  const std::filesystem::path& home, std::vector<AppEntry>& list);
// Footprint descending; equal footprints by lower-cased name, byte by byte; stable.
void sort_apps(std::vector<AppEntry>& apps);
// The three folders in order, sorted. The two system folders are read below `system_root`,
// which is "/" except in browser tests.
std::vector<AppEntry> list_applications_in(const std::filesystem::path& home,
                                           const std::filesystem::path& system_root = "/");

}  // namespace vornix
