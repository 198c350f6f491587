#pragma once
// A Linux inventory record whose desktop entry launches a Steam game: the game's id, and its
// size on disk counted into the footprint, as a macOS launcher bundle's is.
#include <filesystem>

#include "commands/uninstaller/inventory.hpp"

namespace vornix {

void add_linux_game_footprint(AppEntry& app, const std::filesystem::path& home);

}  // namespace vornix
