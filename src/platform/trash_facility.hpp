#pragma once
// The system Trash facility. macOS: NSFileManager trashItemAtURL:resultingItemURL:error:.
// Linux: the freedesktop.org Trash that every file manager and `gio trash` use. An item on the
// file system of the home Trash ($XDG_DATA_HOME/Trash, by default ~/.local/share/Trash) goes
// there; an item on another file system goes to that volume's $topdir/.Trash/$uid (when .Trash
// is a sticky folder, not a link) or else $topdir/.Trash-$uid. Each item gets
// info/NAME.trashinfo, claimed with O_EXCL before anything moves, then is renamed to files/NAME
// without replacing anything; a failed rename gives the claim back. Nothing is ever copied,
// merged or overwritten.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "platform/open_beneath.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

struct TrashedEntry {
  std::filesystem::path original;  // the absolute path the item had
  std::filesystem::path in_trash;  // where it lies in the Trash
  std::filesystem::path info;      // its description file, empty where the Trash keeps none
  std::uint64_t device = 0;        // the item's identity, unchanged by the move
  std::uint64_t inode = 0;
  std::uint64_t changed_ns = 0;    // its status-change time once in the Trash (0: unknown), so
                                   // that a new file reusing the inode is not taken for it
};

// Moves the entry `name` of the open folder `parent_fd` to the Trash of its own file system.
// The entry itself is never followed: a link moves as itself. `original` is the item's
// absolute path (its folder's real path and `name`), written into the Trash's record of it.
Result<TrashedEntry> trash_entry(int parent_fd, const std::string& name, const std::filesystem::path& original);

// An item of one of the user's Trash folders, opened for putting back: the Trash's files/ and
// info/ folders held open (reached without following a link at the Trash's own level), the
// item's identity, and the place its own description info/NAME.trashinfo names.
struct TrashedItem {
  UniqueFd files, info;
  std::string name;               // its name in files/; its description is info/NAME.trashinfo
  EntryIdentity identity;
  std::uint64_t changed_ns = 0;   // its status-change time now
  std::filesystem::path original; // the absolute place its description names
};

// Opens files/`name` of the Trash folder `trash_dir` (one of user_trash_folders()) with its own
// description. `topdir` is the volume's top folder that relative descriptions start from
// (empty for the home Trash, whose descriptions must name absolute paths). Fails with the
// reason: "it is no longer in the Trash" when the item is gone, a refusal otherwise.
Result<TrashedItem> open_trashed_item(const std::filesystem::path& trash_dir, const std::filesystem::path& topdir,
                                      const std::string& name);
// Moves the opened item to `to_name` in the open folder `to_dir_fd`, never replacing anything,
// then removes its description (and nothing else). Fails with the reason.
Status put_back_item(const TrashedItem& item, int to_dir_fd, const std::string& to_name);

// The place a description file names: its "Path=" key of the [Trash Info] group, decoded,
// relative ones joined to `topdir` (refused when `topdir` is empty). Nothing for a text that is
// not a description, holds an encoded NUL, or names no absolute place.
std::optional<std::filesystem::path> trash_info_place(std::string_view text, const std::filesystem::path& topdir);

// Pieces of the description file, for their own tests: the path percent-encoded as a URI path
// (unreserved characters and "/" kept), and the whole file for a path value and a moment.
std::string trash_info_path_value(std::string_view path);
std::string trash_info_text(std::string_view path_value, std::time_t deleted_at);

}  // namespace vornix
