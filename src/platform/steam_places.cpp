#include "platform/steam_places.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/steam_library_folders.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// The library's "steamapps" folder below the library's canonical form, when it is a real folder
// there: links on the way to the library are resolved, but "steamapps" itself is never a link,
// so a library always names a folder of that name and never whatever a link points at.
std::optional<fs::path> steamapps_of(const fs::path& library) {
  std::error_code ec;
  const fs::path c = fs::canonical(library, ec);
  if (ec) return std::nullopt;
  const fs::path apps = c / "steamapps";
  struct stat st {};
  if (::lstat(apps.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return apps;
}

void add_once(std::vector<fs::path>& list, const fs::path& p) {
  if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

}  // namespace

std::vector<fs::path> linux_steam_roots(const fs::path& home) {
  return {
      home / ".steam/steam",
      home / ".local/share/Steam",
      home / ".steam/debian-installation",
      home / ".var/app/com.valvesoftware.Steam/.local/share/Steam",
      home / ".var/app/com.valvesoftware.Steam/data/Steam",
      home / "snap/steam/common/.local/share/Steam",
  };
}

std::vector<fs::path> linux_steam_libraries(const fs::path& home) {
  std::vector<fs::path> own;
  for (const fs::path& root : linux_steam_roots(home))
    if (auto apps = steamapps_of(root)) add_once(own, *apps);
  std::vector<fs::path> all = own;
  for (const fs::path& apps : own) {
    for (const std::string& folder : read_library_folders(apps)) {
      if (all.size() >= kMaxSteamLibraries) return all;
      if (auto lib = steamapps_of(folder)) add_once(all, *lib);
    }
  }
  return all;
}

}  // namespace vornix
