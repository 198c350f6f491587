#pragma once
// One leftover of an application offered for removal.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace vornix {

struct Residue {
  std::filesystem::path path;  // exact; shown as text, with its URI where that is lossy
  std::string name;        // last component, invalid UTF-8 replaced
  std::uint64_t size_bytes = 0;
  std::string match_type;  // "bundle-id" or "name"
  std::string container;   // the place's label, or "Jeu Steam"
};

// The leftover at `path`, named after its last component; its size is measured on the disk
// unless one is known.
Residue residue_at(const std::filesystem::path& path, std::string match_type, std::string container,
                   std::optional<std::uint64_t> size = std::nullopt);

Json to_json(const Residue& r);

// The order the leftovers are shown in: a game's library folders first, in their own order, then
// the others, largest first.
std::vector<Residue> game_first_then_largest(std::vector<Residue> game, std::vector<Residue> found);

}  // namespace vornix
