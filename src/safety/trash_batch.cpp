// The frame shared by the three batch operations: one spelling per path, every path judged
// first (one refusal and nothing moves), every admitted item checked again through its open
// folder, then each moved relative to that folder and recorded for putting back.
#include <string>
#include <vector>

#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/try.hpp"
#include "fs_walk/fs_walk.hpp"
#include "platform/mount_table.hpp"
#include "platform/open_beneath.hpp"
#include "platform/trash_facility.hpp"
#include "safety/path_spelling.hpp"
#include "safety/resolve.hpp"
#include "safety/trash.hpp"
#include "safety/trash_record.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

struct Planned {
  fs::path given;     // what the rule designates, as the result shows it
  fs::path location;  // where the item lies: real folder, own name
  fs::path region;    // the admitted region's root, which its folder lies beneath
  EntryIdentity identity;
};

std::string changed(const Planned& p) {
  return "Failed to move to Trash: could not move " + path_text(p.given) +
         " to the Trash: it or a folder on its way changed while it was being moved";
}

// The item's folder, reached from the region's root without following any link, and the item
// in it still the object that was judged.
Result<UniqueFd> open_checked(const Planned& p) {
  Result<UniqueFd> parent = open_folder_beneath(p.region, p.location.parent_path());
  if (!parent) return Err{changed(p)};
  Result<EntryIdentity> now = entry_identity(parent->get(), p.location.filename().native());
  if (!now || !now->same_object(p.identity) || (now->mode & S_IFMT) != (p.identity.mode & S_IFMT))
    return Err{changed(p)};
  return parent;
}

// A folder that is or holds a mount point would take the mounted tree into the Trash, and
// emptying the Trash would then reach places that never were in it: refused under every rule.
std::optional<std::string> mount_refusal(const fs::path& location, const std::vector<MountEntry>& mounts) {
  const std::optional<fs::path> point = mount_at_or_below(location, mounts);
  if (!point) return std::nullopt;
  if (path_equal(*point, location))
    return "Refused: path is a mount point \u2014 unmount it first: " + path_text(location);
  return "Refused: folder holds a mount point (" + path_text(*point) + ") \u2014 unmount it first: " +
         path_text(location);
}

}  // namespace

Result<std::vector<std::string>> trash_batch(Rule rule, const PathList& paths, Platform platform) {
  if (paths.empty()) return std::vector<std::string>{};
  fs::path home = TRY(home_dir());
  const fs::path canon = canonical_home(home);
  const SafetyTables tables = safety_tables(platform, canon);

  // One spelling per path before any rule looks at it.
  std::vector<fs::path> spelled;
  spelled.reserve(paths.size());
  for (const fs::path& p : paths) {
    fs::path s = TRY(canonical_spelling(p));
    spelled.push_back(std::move(s));
  }

  std::vector<Planned> plan;
  std::optional<std::vector<MountEntry>> mounts;
  for (const fs::path& p : spelled) {
    Admission a = admit(rule, p, canon, tables);
    if (a.kind == Admission::Kind::Refuse) return Err{a.refusal};
    if (a.kind == Admission::Kind::Skip) continue;
    if (!mounts) mounts = current_mounts();
    if (auto refusal = mount_refusal(a.location, *mounts)) return Err{*refusal};
    // An item already covered by an earlier one of the batch (the same path, or a path inside
    // a folder that moves before it) goes to the Trash with that one; moving it again could
    // only fail after the fact.
    bool covered = false;
    for (const Planned& earlier : plan) covered = covered || path_starts_with(a.location, earlier.location);
    if (covered) continue;
    Result<EntryIdentity> id = path_identity(a.location);
    if (!id) continue;  // vanished since it was judged
    plan.push_back({std::move(a.to_trash), std::move(a.location), std::move(a.region), *id});
  }
  if (plan.empty()) return std::vector<std::string>{};

  // Everything checked through its open folder before the first move, so that a change seen
  // now stops the batch while nothing has moved yet.
  for (const Planned& p : plan) {
    TRY(open_checked(p));
  }

  std::vector<std::string> moved;
  std::vector<TrashRecordItem> record;
  std::string failure;
  for (const Planned& p : plan) {
    // Checked and moved through the same descriptor: no path is looked up in between.
    Result<UniqueFd> parent = open_checked(p);
    if (!parent) {
      failure = parent.error();
      break;
    }
    Result<TrashedEntry> e = trash_entry(parent->get(), p.location.filename().native(), p.location);
    if (!e) {
      failure = "Failed to move to Trash: " + e.error();
      break;
    }
    moved.push_back(exact_path_text(p.given));
    record.push_back({*e, dir_size(e->in_trash).bytes, {}});
  }
  // What went to the Trash can be put back, even when the batch stopped part way; a record
  // that cannot be written only loses that chance.
  (void)record_trashed(record);
  if (!failure.empty()) return Err{failure};
  return moved;
}

std::optional<std::string> cleanup_refusal(const PathList& paths, Platform platform) {
  Result<fs::path> home = home_dir();
  if (!home) return home.error();
  const fs::path canon = canonical_home(*home);
  const SafetyTables tables = safety_tables(platform, canon);
  std::optional<std::vector<MountEntry>> mounts;
  for (const fs::path& p : paths) {
    Result<fs::path> spelled = canonical_spelling(p);
    if (!spelled) return spelled.error();
    Admission a = admit(Rule::Cleanup, *spelled, canon, tables);
    if (a.kind == Admission::Kind::Refuse) return a.refusal;
    if (a.kind == Admission::Kind::Skip) continue;
    if (!mounts) mounts = current_mounts();
    if (auto refusal = mount_refusal(a.location, *mounts)) return refusal;
  }
  return std::nullopt;
}

Result<std::vector<std::string>> move_to_trash(const PathList& paths, Platform platform) {
  return trash_batch(Rule::Cleanup, paths, platform);
}

Result<std::vector<std::string>> move_lens_to_trash(const PathList& paths, Platform platform) {
  return trash_batch(Rule::TreeSelection, paths, platform);
}

Result<std::vector<std::string>> move_selected_to_trash(const PathList& paths, Platform platform) {
  return trash_batch(Rule::FileSelection, paths, platform);
}

}  // namespace vornix
