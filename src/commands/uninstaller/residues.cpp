/*
 * Searches the home folder for an application's leftovers: Steam game folders first when the
 * application launches one, then the matching entries of each listed Library folder, all handed to
 * game_first_then_largest for ordering.
 */
#include "commands/uninstaller/residues.hpp"

#include <algorithm>

#include "base/path_text.hpp"
#include "commands/uninstaller/steam.hpp"
#include "commands/uninstaller/text_fold.hpp"
#include "fs_walk/list_dir.hpp"

namespace vornix {
namespace fs = std::filesystem;

const std::vector<ResiduePlace>& residue_places() {
  // Built once; its order is the discovery order, which the size sort keeps among leftovers of
  // equal size.
  static const std::vector<ResiduePlace> places = {
      {"Library/Application Support", "Application Support"},
      {"Library/Preferences", "Preferences"},
      {"Library/Containers", "Containers"},
      {"Library/Saved Application State", "Saved Application State"},
      {"Library/LaunchAgents", "LaunchAgents"},
  };
  return places;
}

std::vector<Residue> find_residues_in(const fs::path& home, const std::string& bundle_id,
                                      const std::string& app_name, const fs::path& app_path) {
  std::vector<Residue> game;
  if (const auto info = steam_game_info(app_path, home)) game = steam_residues(*info, home);

  const std::string target = normalize(app_name);
  // A short name would match too much: "Go" folds to 2 bytes, under the 4-byte minimum, so only
  // the bundle id can match it.
  const bool by_name = target.size() >= kMinNameMatchBytes;
  std::vector<Residue> found;
  for (const auto& place : residue_places()) {
    const fs::path folder = home / place.folder;
    const auto items = list_dir(folder);
    if (!items) continue;
    for (const DirItem& item : *items) {
      const fs::path entry = folder / item.name;
      const std::string name = path_text(entry.filename());
      const char* match = nullptr;
      // The bundle id is matched as raw text, case included, and wins over a name match; an empty
      // id never matches, and a missing folder was skipped above.
      if (!bundle_id.empty() && name.find(bundle_id) != std::string::npos) {
        match = "bundle-id";
      } else if (by_name && normalize(name).find(target) != std::string::npos) {
        match = "name";
      }
      if (!match) continue;
      found.push_back(residue_at(entry, match, place.label));
    }
  }
  return game_first_then_largest(std::move(game), std::move(found));
}

}  // namespace vornix
