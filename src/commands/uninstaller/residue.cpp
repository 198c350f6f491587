/*
 * Builds the leftover records the uninstaller shows, turns them into JSON for the page, and puts a
 * game's folders ahead of the other leftovers, which go largest first.
 */
#include "commands/uninstaller/residue.hpp"

#include <algorithm>
#include <iterator>

#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {

Residue residue_at(const std::filesystem::path& path, std::string match_type, std::string container,
                   std::optional<std::uint64_t> size) {
  Residue r;
  r.path = path;
  r.name = path_text(path.filename());
  // A known size skips walking the whole tree; dir_size yields zero for anything it cannot read.
  r.size_bytes = size ? *size : dir_size(path).bytes;
  r.match_type = std::move(match_type);
  r.container = std::move(container);
  return r;
}

Json to_json(const Residue& r) {
  Json out{{"path", path_text(r.path)},
           {"name", r.name},
           {"sizeBytes", r.size_bytes},
           {"matchType", r.match_type},
           {"container", r.container}};
  if (auto uri = lossy_path_uri(r.path)) out["pathUri"] = std::move(*uri);
  return out;
}

std::vector<Residue> game_first_then_largest(std::vector<Residue> game, std::vector<Residue> found) {
  // Stable, so leftovers of equal size keep the order they were found in.
  std::stable_sort(found.begin(), found.end(),
                   [](const Residue& a, const Residue& b) { return a.size_bytes > b.size_bytes; });
  game.insert(game.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  return game;
}

}  // namespace vornix
