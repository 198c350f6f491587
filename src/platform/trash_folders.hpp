#pragma once
// Where the user's Trash lies, for measuring, listing and emptying it. macOS: ~/.Trash and the
// per-user folders of /Volumes/<v>/.Trashes. Linux: the home Trash ($XDG_DATA_HOME/Trash) and
// the Trash folders of this user on the other mounted file systems ($topdir/.Trash/$uid,
// $topdir/.Trash-$uid).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "platform/unique_fd.hpp"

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
// are removed as themselves, never followed; nothing on another mount is touched.
Status empty_trash_folder(const TrashFolder& folder);

// A Trash folder opened for reading, and its items folder (files/ on Linux, the Trash folder
// itself on macOS): neither the Trash folder nor files/ may be a link, and each must lie on the
// mount of the folder above it (a mount in its place is not the Trash). The folders above the
// Trash are the user's arrangement and are followed. Not open, with `error` set, otherwise.
UniqueFd open_trash_dir(const TrashFolder& folder, int& error);
UniqueFd open_trash_items(const TrashFolder& folder, int& error);

}  // namespace vornix
