/*
 * Marks a desktop-entry record that launches a Steam game with the game's id and adds the game's
 * size on disk to its footprint.
 */
#include "commands/uninstaller/game_footprint.hpp"

#include "base/saturating.hpp"
#include "commands/uninstaller/steam.hpp"

namespace vornix {

void add_linux_game_footprint(AppEntry& app, const std::filesystem::path& home) {
  const std::string& path = app.path.native();
  const std::string_view suffix = ".desktop";
  // Only a path ending in ".desktop", with a name before it, is looked up.
  if (path.size() <= suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return;
  const auto game = steam_game_info(app.path, home, Platform::Linux);
  if (!game) return;
  app.steam_app_id = game->app_id;
  if (game->size_on_disk) app.footprint_bytes = sat_add(app.bundle_bytes, *game->size_on_disk);
}

}  // namespace vornix
