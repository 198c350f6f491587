/*
 * Moves paths to the Trash, measures it and empties it. The size adds ~/.Trash to each external
 * volume's trash folder, and emptying is handed to Finder through osascript.
 */
#include "commands/scan/trash_commands.hpp"

#include <string>
#include <string_view>

#include "fs_walk/fs_walk.hpp"
#include "lib/path_text.hpp"
#include "lib/process.hpp"
#include "lib/saturating.hpp"
#include "lib/text_case.hpp"
#include "safety/home_dir.hpp"
#include "safety/trash.hpp"

namespace vornix {

Result<std::uint64_t> trash_size(const std::filesystem::path& volumes_root) {
  Result<std::filesystem::path> home = home_dir();
  if (!home) return Err{home.error()};
  std::uint64_t total = dir_size(*home / ".Trash").bytes;
  // Sizes are summed with sat_add, so the total stops at the largest uint64 instead of wrapping.
  for (const ExternalTrash& t : external_trash_dirs_in(volumes_root)) total = sat_add(total, dir_size(t.dir).bytes);
  return total;
}

Status empty_trash() {
  ProcessOutcome r = run_process({"osascript", "-e", "tell application \"Finder\" to empty trash"});
  if (!r.started) return Err{"Failed to run osascript: " + r.start_error};
  // On a failed run the error quotes osascript's stderr, decoded lossily and trimmed, so Finder's
  // own message reaches the user.
  if (!r.success()) return Err{"Finder could not empty the Trash: " + std::string(trim_space(utf8_lossy(r.err)))};
  return ok_status();
}

Result<Json> trash_paths_command(const Args& args, const AppHandle&) {
  Result<std::vector<std::string>> moved = move_to_trash(to_paths(args.strings("paths")));
  if (!moved) return Err{moved.error()};
  return Json(*moved);
}

Result<Json> get_trash_size_command(const Args&, const AppHandle&) {
  Result<std::uint64_t> size = trash_size();
  if (!size) return Err{size.error()};
  return Json(*size);
}

Result<Json> empty_trash_command(const Args&, const AppHandle&) {
  Status s = empty_trash();
  if (!s) return Err{s.error()};
  // Success carries no data, so the reply is JSON null.
  return Json(nullptr);
}

}  // namespace vornix
