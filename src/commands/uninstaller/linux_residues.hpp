#pragma once
// Leftovers of a Linux application in the home folder: its settings, data, caches and state in
// the XDG folders, its Flatpak and Snap homes, its autostart and menu entries and its icons, and
// for a Steam game its library folders. Never a file or folder that another installed
// application also answers to.
#include <filesystem>
#include <string>
#include <vector>

#include "commands/uninstaller/residue.hpp"

namespace vornix {

struct LinuxResiduePlace {
  const char* folder;  // inside the home folder; "*" stands for any one name
  const char* label;
  bool entries_are_files;  // names compared without their extension (".desktop", ".png")
};
// The searched places, in order.
const std::vector<LinuxResiduePlace>& linux_residue_places();

// Where installed applications' desktop entries lie (system ones below `system_root`).
std::vector<std::filesystem::path> linux_entry_folders(const std::filesystem::path& home,
                                                       const std::filesystem::path& system_root);

// The leftovers of the application whose inventory path is `app_path` (its desktop entry, or an
// AppImage file whose menu entries run it) and whose inventory id is `bundle_id`: game folders
// first in their fixed order, then the places' matches, largest first. The application's own
// path is never among them.
std::vector<Residue> find_linux_residues(const std::filesystem::path& home, const std::filesystem::path& system_root,
                                         const std::string& bundle_id, const std::string& app_path);

}  // namespace vornix
