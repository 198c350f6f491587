#pragma once
// Where a Linux desktop keeps Steam's game libraries: the client's data folder in its native,
// Debian, Flatpak and Snap forms, and the further libraries each one's libraryfolders.vdf names
// (often on a second disk). ~/.steam is a farm of links into one of these, so every folder is
// given in its canonical form, each once, and nothing is ever reached through a link.
#include <filesystem>
#include <vector>

namespace vornix {

// The Steam data folders under `home` as spelled, in the order they are tried.
std::vector<std::filesystem::path> linux_steam_roots(const std::filesystem::path& home);

// Every game library's "steamapps" folder that exists, canonical, each once: the roots' own in
// order, then the libraries their lists name.
std::vector<std::filesystem::path> linux_steam_libraries(const std::filesystem::path& home);

}  // namespace vornix
