#include "commands/space_lens/commands.hpp"

#include "base/try.hpp"
#include "commands/space_lens/cancel.hpp"
#include "commands/space_lens/tree.hpp"
#include "platform/home_dir.hpp"
#include "platform/reveal.hpp"
#include "safety/caller_path.hpp"
#include "safety/trash.hpp"

namespace vornix {

Result<Json> scan_disk_usage_command(const Args& args, const AppHandle&) {
  std::filesystem::path root;
  if (auto given = args.opt_str("root")) {
    root = TRY(path_from_caller(*given));  // as sent, or the exact path it names: scanning only reads
  } else {
    auto home = TRY(home_dir());
    root = home;
  }
  CANCEL.store(false, std::memory_order_relaxed);
  // The body runs on a blocking worker, which waits while the shared pool walks the tree.
  auto tree = TRY(build_tree(root, kLensFloor, CANCEL));
  return to_json(tree);
}

Result<Json> cancel_disk_scan_command(const Args&, const AppHandle&) {
  CANCEL.store(true, std::memory_order_relaxed);
  return Json(nullptr);
}

Result<Json> reveal_in_finder_command(const Args& args, const AppHandle& app) {
  const std::string& path = args.str("path");
  const std::filesystem::path exact = TRY(path_from_caller(path));
  const ProcessOutcome out = reveal_in_file_manager(exact.native());
  if (!out.started) return Err{"Couldn't launch 'open': " + out.start_error};
  // Linux users have a file manager, not the Finder.
  if (!out.success())
    return Err{(app.platform == Platform::Macos ? "Finder n'a pas pu révéler " : "Le gestionnaire de fichiers n'a pas pu révéler ") +
               path};
  return Json(nullptr);
}

Result<Json> trash_lens_paths_command(const Args& args, const AppHandle& app) {
  std::vector<std::filesystem::path> paths = TRY(to_paths(args.strings("paths")));
  auto moved = TRY(move_lens_to_trash(paths, app.platform));
  return Json(moved);
}

}  // namespace vornix
