#pragma once
// Leftovers of an application: its game-library folders when it is a Steam launcher, then the
// entries of five Library folders whose names hold the bundle identifier or the application's
// normalised name.
#include <filesystem>
#include <string>
#include <vector>

#include "commands/uninstaller/residue.hpp"

namespace vornix {

// A name match needs a normalised application name of at least this many UTF-8 bytes.
inline constexpr std::size_t kMinNameMatchBytes = 4;

struct ResiduePlace {
  const char* folder;  // inside the home folder
  const char* label;
};
// The searched places, in order.
const std::vector<ResiduePlace>& residue_places();

std::vector<Residue> find_residues_in(const std::filesystem::path& home, const std::string& bundle_id,
                                      const std::string& app_name, const std::filesystem::path& app_path);

}  // namespace vornix
