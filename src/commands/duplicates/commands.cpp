#include "commands/duplicates/commands.hpp"

#include "base/blank.hpp"
#include "base/try.hpp"
#include "commands/duplicates/scan_core.hpp"
#include "safety/caller_path.hpp"
#include "safety/trash.hpp"

namespace vornix {

Result<Json> scan_duplicates_command(const Args& args, const AppHandle& app) {
  std::vector<std::filesystem::path> roots;
  const auto root = args.opt_str("root");
  if (root && !is_blank(*root)) {
    // A root that is blank falls back to the defaults. A non-blank root is kept exactly as typed,
    // surrounding spaces included.
    roots.emplace_back(*root);  // untrimmed
  } else {
    auto defaults = TRY(default_user_roots(app.platform));
    roots = std::move(defaults);
  }
  // An absent minBytes means 1,000,000 bytes. A value of 0 keeps every regular file, since no
  // length is below it.
  const std::uint64_t min_bytes = args.opt_u64("minBytes").value_or(kDefaultMinBytes);
  std::vector<std::filesystem::path> excludes;
  for (const auto& ex : args.opt_strings("excludes").value_or(std::vector<std::string>{}))
    if (!is_blank(ex)) excludes.emplace_back(ex);

  // Captures app by reference and is called from several threads during the scan. Each call emits
  // one event; total is 0 while walking.
  const DupProgress progress = [&app](const char* phase, const std::string& current, std::uint64_t done,
                                      std::uint64_t total) {
    Json p;
    p["phase"] = phase;
    p["current"] = current;
    p["done"] = done;
    p["total"] = total;
    app.emit("dup://progress", p);
  };
  return to_json(scan_duplicates_core(roots, min_bytes, excludes, progress, app.platform));
}

Result<Json> trash_selected_command(const Args& args, const AppHandle& app) {
  // A path that fails conversion, or a failed move, ends the command with that error through TRY.
  std::vector<std::filesystem::path> paths = TRY(to_paths(args.strings("paths")));
  auto moved = TRY(move_selected_to_trash(paths, app.platform));
  return Json(moved);
}

}  // namespace vornix
