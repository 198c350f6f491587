#include "safety/put_back.hpp"

#include <cerrno>
#include <optional>

#include "base/path_text.hpp"
#include "base/try.hpp"
#include "platform/open_beneath.hpp"
#include "platform/trash_facility.hpp"
#include "safety/path_spelling.hpp"
#include "safety/policy.hpp"
#include "safety/resolve.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

bool has_parent_step(const fs::path& p) {
  for (const auto& c : p)
    if (c.native() == "..") return true;
  return false;
}

// The user's Trash folder whose files/ holds `in_trash` directly.
const TrashFolder* holding_trash(const fs::path& in_trash, const std::vector<TrashFolder>& trash) {
  for (const TrashFolder& t : trash)
    if (path_equal(in_trash.parent_path(), t.files)) return &t;
  return nullptr;
}

// Relative descriptions of a volume's Trash start from the volume's top folder:
// $topdir/.Trash/$uid or $topdir/.Trash-$uid. The home Trash's are absolute.
fs::path top_folder(const TrashFolder& t) {
  if (t.volume.empty()) return {};
  const fs::path up = t.dir.parent_path();
  return up.filename() == ".Trash" ? up.parent_path() : up;
}

}  // namespace

std::optional<std::string> return_refusal(const fs::path& place, const fs::path& home, const SafetyTables& tables,
                                          fs::path& region) {
  const fs::path folder = place.parent_path();
  Resolved real = resolve_path(folder);
  if (!real.path) {
    if (real.error == ENOENT || real.error == ENOTDIR) return "its folder " + path_text(folder) + " is gone";
    return "Refused: could not resolve path (does it exist?): " + path_text(folder);
  }
  // The recorded place is a real path; a folder now reached through a link would send the item
  // somewhere else than where it came from.
  if (!path_equal(*real.path, folder))
    return "Refused: its folder is now reached through a link: " + path_text(folder);
  if (auto refused = blocklist_check(place, home, tables)) return refused;
  if (path_equal(place, home)) return "Refused: refusing to trash the home directory itself: " + path_text(place);
  if (path_starts_with(place, home)) {
    region = home;
    return std::nullopt;
  }
  // Outside the home folder only what the cleanup rule admits there: application bundles.
  if (std::optional<fs::path> r = cleanup_region(place, home, tables)) {
    region = *r;
    return std::nullopt;
  }
  return "Refused: its original place is outside your home directory: " + path_text(place);
}

Status put_back_recorded(const TrashRecordItem& item, const std::vector<TrashFolder>& trash, const fs::path& home,
                         const SafetyTables& tables) {
  if (!item.defect.empty()) return Err{"Refused: its record is incomplete: " + item.defect};
  const TrashedEntry& e = item.entry;
  const std::string name = e.in_trash.filename().native();
  const TrashFolder* t = e.in_trash.is_absolute() && !has_parent_step(e.in_trash) && is_plain_file_name(name)
                             ? holding_trash(e.in_trash, trash)
                             : nullptr;
  if (t == nullptr) return Err{"Refused: its record places it outside the Trash: " + path_text(e.in_trash)};

  TrashedItem found = TRY(open_trashed_item(t->dir, top_folder(*t), name));
  if (found.identity.device != e.device || found.identity.inode != e.inode || found.changed_ns != e.changed_ns)
    return Err{"it is no longer in the Trash"};
  // The record and the Trash's own description must agree on where it came from.
  Result<fs::path> spelled = canonical_spelling(e.original);
  if (!spelled || !e.original.is_absolute() || has_parent_step(e.original) || spelled->native() != e.original.native() ||
      !is_plain_file_name(e.original.filename().native()) || found.original.native() != e.original.native())
    return Err{"Refused: its description in the Trash names another place: " + path_text(found.original)};

  fs::path region;
  if (auto refused = return_refusal(e.original, home, tables, region)) return Err{*refused};
  Result<UniqueFd> folder = open_folder_beneath(region, e.original.parent_path());
  if (!folder) return Err{"its folder " + path_text(e.original.parent_path()) + " is gone"};
  return put_back_item(found, folder->get(), e.original.filename().native());
}

}  // namespace vornix
