// The Trash folders as Finder keeps them: ~/.Trash and /Volumes/<v>/.Trashes/<entry>.
#include "base/try.hpp"
#include "platform/external_trash.hpp"
#include "platform/home_dir.hpp"
#include "platform/trash_folders.hpp"

namespace vornix {

Result<std::filesystem::path> home_trash_dir() {
  std::filesystem::path home = TRY(home_dir());
  return home / ".Trash";
}

Result<std::vector<TrashFolder>> user_trash_folders() {
  std::filesystem::path home = TRY(home_trash_dir());
  std::vector<TrashFolder> out{{home, home, ""}};
  for (const ExternalTrash& t : external_trash_dirs()) out.push_back({t.dir, t.dir, t.volume});
  return out;
}

// Finder empties the Trash on this system (through osascript); nothing is removed here.
Status empty_trash_folder(const TrashFolder&) { return Err{"emptied by Finder"}; }

}  // namespace vornix
