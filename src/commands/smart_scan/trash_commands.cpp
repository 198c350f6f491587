/*
 * Implements the Trash commands: measuring every Trash folder of the user, emptying them, moving
 * given paths to the Trash and restoring the last trashed batch. trash_size takes its folder list
 * as a function, so another list can be handed in. On macOS emptying goes through Finder via
 * osascript; elsewhere each folder is emptied with empty_trash_folder. Each command reads its
 * arguments, calls the safety or platform layer and wraps the outcome in JSON.
 */
#include "commands/smart_scan/trash_commands.hpp"

#include <string>
#include <string_view>

#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "base/try.hpp"
#include "fs_walk/fs_walk.hpp"
#include "platform/home_dir.hpp"
#include "platform/process.hpp"
#include "platform/trash_folders.hpp"
#include "safety/caller_path.hpp"
#include "safety/trash.hpp"
#include "safety/trash_record.hpp"

namespace vornix {

Result<std::uint64_t> trash_size(const std::function<Result<std::vector<TrashFolder>>()>& folders) {
  // Failing to list the folders fails the whole call; a folder that then cannot be opened just
  // adds nothing.
  std::vector<TrashFolder> list = TRY(folders());
  std::uint64_t total = 0;
  // Through descriptors, never through a link at a Trash or its files/, nor into a mount inside.
  for (const TrashFolder& t : list) {
    int error = 0;
    const UniqueFd items = open_trash_items(t, error);
    // sat_add clamps the running total instead of wrapping.
    if (items.ok()) total = sat_add(total, dir_size_in_mount(items.get(), t.files).bytes);
  }
  return total;
}

#ifdef __APPLE__
Status empty_trash() {
  ProcessOutcome r = run_process({"osascript", "-e", "tell application \"Finder\" to empty trash"});
  // started tells a launch failure apart from Finder's own refusal, which success() reports next.
  if (!r.started) return Err{"Failed to run osascript: " + r.start_error};
  // Finder's stderr is decoded as lossy UTF-8 and trimmed of surrounding space before it goes into
  // the message.
  if (!r.success()) return Err{"Finder could not empty the Trash: " + std::string(trim_space(utf8_lossy(r.err)))};
  return ok_status();
}
#else
// No Finder here: every Trash folder of the user is emptied by us, the others even when one
// fails; the first failure is reported.
Status empty_trash() {
  std::vector<TrashFolder> folders = TRY(user_trash_folders());
  std::string first_error;
  for (const TrashFolder& f : folders) {
    Status s = empty_trash_folder(f);
    // The loop goes on after a failure, and only the first error text is kept.
    if (!s && first_error.empty()) first_error = s.error();
  }
  if (!first_error.empty()) return Err{"Could not empty the Trash: " + first_error};
  return ok_status();
}
#endif

Result<Json> trash_paths_command(const Args& args, const AppHandle& app) {
  // Every path is converted before anything moves, so one bad path fails the call with nothing
  // trashed.
  std::vector<std::filesystem::path> paths = TRY(to_paths(args.strings("paths")));
  std::vector<std::string> moved = TRY(move_to_trash(paths, app.platform));
  return Json(moved);
}

Result<Json> get_trash_size_command(const Args&, const AppHandle&) {
  std::uint64_t size = TRY(trash_size());
  return Json(size);
}

Result<Json> empty_trash_command(const Args&, const AppHandle&) {
  TRY(empty_trash());
  // Success carries no value, so JSON null is returned.
  return Json(nullptr);
}

Result<Json> restore_last_trashed_command(const Args&, const AppHandle& app) {
  PutBackReport report = TRY(restore_last_trashed(app.platform));
  return put_back_report_json(report);
}

}  // namespace vornix
