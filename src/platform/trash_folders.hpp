#pragma once
// Where the user's Trash lies, for measuring, listing and emptying it. macOS: ~/.Trash and the
// per-user folders of /Volumes/<v>/.Trashes. Linux: the home Trash ($XDG_DATA_HOME/Trash) and
// the Trash folders of this user on the other mounted file systems ($topdir/.Trash/$uid,
// $topdir/.Trash-$uid).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lib/result.hpp"

namespace vornix {

struct TrashFolder {
  std::filesystem::path dir;    // the Trash folder itself
  std::filesystem::path files;  // where its items lie (dir/files on Linux, dir on macOS)
  std::string volume;           // empty for the home Trash; the volume's name otherwise
};

// The home Trash's folder (it may not exist yet).
Result<std::filesystem::path> home_trash_dir();
// The home Trash first (listed even when it does not exist yet), then the existing Trash
// folders of this user on other mounted volumes, each once.
Result<std::vector<TrashFolder>> user_trash_folders();
// Empties one Trash folder: everything in its files and info folders and its size cache. Links
// are removed as themselves, never followed; nothing on another file system is touched.
Status empty_trash_folder(const TrashFolder& folder);

// The mount points listed in a /proc/self/mountinfo text, escapes decoded, in order.
std::vector<std::filesystem::path> mount_points_in(std::string_view mountinfo);

}  // namespace vornix
