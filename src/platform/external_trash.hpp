#pragma once
// The per-user trash folders of mounted volumes, as macOS lays them out.
#include <filesystem>
#include <string>
#include <vector>

namespace vornix {

struct ExternalTrash {
  std::string volume;  // the volume's name under /Volumes
  std::filesystem::path dir;
};
// Per-user trash folders of mounted volumes (/Volumes/<v>/.Trashes/<entry>), listing order.
std::vector<ExternalTrash> external_trash_dirs();
// The same listing under another folder of mounted volumes.
std::vector<ExternalTrash> external_trash_dirs_in(const std::filesystem::path& volumes_root);

}  // namespace vornix
