// The frame shared by the three batch operations: judge every path first (one refusal and
// nothing moves), then hand what was admitted to the system Trash in one call.
#include <string>
#include <vector>

#include "lib/path_text.hpp"
#include "platform/trash_facility.hpp"
#include "safety/resolve.hpp"
#include "safety/trash.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// Where the item that moves really lies: its folder resolved, its own name kept (a link
// stays the link). Used to notice an item that lies inside another one of the same batch.
fs::path physical_location(const fs::path& p) {
  Resolved parent = resolve_path(p.parent_path());
  if (!parent.path || p.filename().empty()) return p;
  return *parent.path / p.filename();
}

}  // namespace

Result<std::vector<std::string>> trash_batch(Rule rule, const std::vector<fs::path>& paths) {
  if (paths.empty()) return std::vector<std::string>{};
  Result<fs::path> home = home_dir();
  if (!home) return Err{home.error()};
  const fs::path canon = canonical_home(*home);

  std::vector<fs::path> to_move;
  std::vector<fs::path> locations;
  for (const fs::path& p : paths) {
    Admission a = admit(rule, p, canon);
    if (a.kind == Admission::Kind::Refuse) return Err{a.refusal};
    if (a.kind == Admission::Kind::Skip) continue;
    // An item already covered by an earlier one of the batch (the same path, or a path inside
    // a folder that moves before it) goes to the Trash with that one; moving it again could
    // only fail after the fact.
    const fs::path where = physical_location(a.to_trash);
    bool covered = false;
    for (const fs::path& earlier : locations) {
      if (path_starts_with(where, earlier)) {
        covered = true;
        break;
      }
    }
    if (covered) continue;
    locations.push_back(where);
    to_move.push_back(std::move(a.to_trash));
  }
  if (to_move.empty()) return std::vector<std::string>{};

  std::vector<std::string> moved;
  moved.reserve(to_move.size());
  for (const fs::path& p : to_move) moved.push_back(path_text(p));
  Status s = trash_items(to_move);
  if (!s) return Err{"Failed to move to Trash: " + s.error()};
  return moved;
}

Result<std::vector<std::string>> move_to_trash(const std::vector<fs::path>& paths) {
  return trash_batch(Rule::Cleanup, paths);
}

Result<std::vector<std::string>> move_lens_to_trash(const std::vector<fs::path>& paths) {
  return trash_batch(Rule::TreeSelection, paths);
}

Result<std::vector<std::string>> move_selected_to_trash(const std::vector<fs::path>& paths) {
  return trash_batch(Rule::FileSelection, paths);
}

std::vector<fs::path> to_paths(const std::vector<std::string>& texts) {
  return std::vector<fs::path>(texts.begin(), texts.end());
}

}  // namespace vornix
