// The three admission rules. Each judges one path against the canonical home and says whether
// it goes to the Trash (and under which path), is skipped silently, or refuses the whole batch.
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include "base/path_text.hpp"
#include "platform/process.hpp"
#include "safety/policy.hpp"
#include "safety/resolve.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

Admission admit_path(fs::path p, fs::path location, fs::path region) {
  Admission a;
  a.kind = Admission::Kind::Admit;
  a.to_trash = std::move(p);
  a.location = std::move(location);
  a.region = std::move(region);
  return a;
}

Admission skip() { return Admission{}; }

Admission refuse(std::string text) {
  Admission a;
  a.kind = Admission::Kind::Refuse;
  a.refusal = std::move(text);
  return a;
}

// The cleanup rule admits a path within one region; a region that cannot be named refuses.
Admission admit_cleanup(const fs::path& p, const fs::path& location, const fs::path& home, const SafetyTables& t) {
  std::optional<fs::path> region = cleanup_region(location, home, t);
  if (!region) return refuse("Refused: path is not within any whitelisted location: " + path_text(location));
  return admit_path(p, location, *region);
}

std::string cannot_resolve(const fs::path& p, int err) {
  return "Refused: could not resolve path (does it exist?): " + path_text(p) + " \u2014 " + os_error_text(err);
}

std::string cannot_inspect(const fs::path& p, int err) {
  return "Refused: could not inspect path: " + path_text(p) + " \u2014 " + os_error_text(err);
}

std::string symlink_refusal(const fs::path& p) {
  return "Refused: selected path is a symlink (never followed): " + path_text(p);
}

// Proposed by the program itself: links are followed and judged by their target, but the path
// as given (the link itself) is what moves.
Admission cleanup_rule(const fs::path& p, const fs::path& home, const SafetyTables& t) {
  Resolved r = resolve_path(p);
  if (r.path) {
    if (auto refused = is_path_allowed(*r.path, home, t)) return refuse(*refused);
    // The link itself is what moves, so where it lies must be cleanable too: a link kept in
    // ~/Documents that points into ~/Library/Caches stays where it is.
    struct stat st;
    if (own_metadata(p, st) == 0 && S_ISLNK(st.st_mode)) {
      Resolved parent = resolve_path(p.parent_path());
      if (!parent.path) return refuse(cannot_resolve(p.parent_path(), parent.error));
      const fs::path own_location = *parent.path / p.filename();
      if (auto refused = is_path_allowed(own_location, home, t)) return refuse(*refused);
      return admit_cleanup(p, own_location, home, t);
    }
    return admit_cleanup(p, *r.path, home, t);
  }
  if (r.error != ENOENT) return refuse(cannot_resolve(p, r.error));
  // Something is missing: either the path vanished (skip) or it is a dangling link, judged by
  // where the link itself lies.
  struct stat st;
  if (own_metadata(p, st) != 0 || !S_ISLNK(st.st_mode)) return skip();
  Resolved parent = resolve_path(p.parent_path());
  if (!parent.path) return skip();
  const fs::path own_location = *parent.path / p.filename();
  if (is_path_allowed(own_location, home, t)) return skip();
  return admit_cleanup(p, own_location, home, t);
}

// Shared steps of the two selection rules once the path is known to exist and not be a link.
Admission judge_selection(const fs::path& p, const fs::path& home, const SafetyTables& t, bool top_level_guard,
                          std::string_view outside_text) {
  Resolved r = resolve_path(p);
  if (!r.path) return refuse(cannot_resolve(p, r.error));
  const fs::path& c = *r.path;
  if (auto refused = blocklist_check(c, home, t)) return refuse(*refused);
  if (path_equal(c, home)) return refuse("Refused: refusing to trash the home directory itself: " + path_text(c));
  if (!path_starts_with(c, home)) return refuse(std::string(outside_text) + path_text(c));
  if (top_level_guard) {
    for (const std::string& name : t.top_level_folders) {
      if (path_equal(c, home / fs::path(name)))
        return refuse("Refused: refusing to trash the whole ~/" + name +
                      " folder \u2014 open it and pick items inside: " + path_text(c));
    }
  }
  return admit_path(c, c, home);
}

// Picked by the user in the disk map: files and folders under home, never a link.
Admission tree_selection_rule(const fs::path& p, const fs::path& home, const SafetyTables& t) {
  struct stat st;
  const int err = own_metadata(p, st);
  if (err == ENOENT) return skip();
  if (err != 0) return refuse(cannot_inspect(p, err));
  if (S_ISLNK(st.st_mode)) return refuse(symlink_refusal(p));
  return judge_selection(p, home, t, true, "Refused: selected item is outside your home directory: ");
}

// Picked by the user among duplicates: regular files under home, never a link.
Admission file_selection_rule(const fs::path& p, const fs::path& home, const SafetyTables& t) {
  struct stat st;
  const int err = own_metadata(p, st);
  if (err == ENOENT) return skip();
  if (err != 0) return refuse(cannot_inspect(p, err));
  if (S_ISLNK(st.st_mode)) return refuse(symlink_refusal(p));
  if (!S_ISREG(st.st_mode)) return refuse("Refused: selected path is not a regular file: " + path_text(p));
  return judge_selection(p, home, t, false, "Refused: selected file is outside your home directory: ");
}

}  // namespace

Admission admit(Rule rule, const fs::path& path, const fs::path& canonical_home, const SafetyTables& tables) {
  switch (rule) {
    case Rule::Cleanup:
      return cleanup_rule(path, canonical_home, tables);
    case Rule::TreeSelection:
      return tree_selection_rule(path, canonical_home, tables);
    case Rule::FileSelection:
      return file_selection_rule(path, canonical_home, tables);
  }
  return refuse("Refused: unknown admission rule: " + path_text(path));
}

}  // namespace vornix
