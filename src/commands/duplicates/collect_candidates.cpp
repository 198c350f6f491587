#include "commands/duplicates/collect_candidates.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#include "base/last_component.hpp"
#include "base/path_text.hpp"
#include "fs_walk/walk_tree.hpp"
#include "platform/file_status.hpp"
#include "safety/policy.hpp"

namespace vornix {
namespace {

constexpr std::uint64_t kWalkEvery = 256;

// A listed folder's candidates in listing order, and where among them each subfolder was met, so
// that the walk order can be rebuilt as the folders finish.
struct DupFolder {
  std::vector<Candidate> files;
  std::vector<std::size_t> sub_at;  // files met before each subfolder walked
};

struct DupWalk {
  using Folder = DupFolder;
  using Out = std::vector<Candidate>;  // a whole subtree's, depth first, listing order

  std::uint64_t min_bytes;
  const std::vector<std::filesystem::path>& excludes;
  const DupProgress& progress;
  const std::string home = blocklist_home();
  const SafetyTables tables;
  // Past this depth (in path components) a folder whose parent passed is judged by its own name
  // and its parent's: no row of the blocklist and no exclude is deeper. Below a chain of any
  // depth, each folder then costs its names, not its whole path, which grows with the depth.
  std::size_t rows_depth = 0;
  std::size_t shallowest_root = 0;
  std::atomic<std::uint64_t> entries{0};

  void count(const std::string& path) {
    const std::uint64_t n = entries.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n % kWalkEvery == 0 && progress) progress("walking", path_text(path), n, 0);
  }
  void count(const WalkDir& dir, const char* name) {
    const std::uint64_t n = entries.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n % kWalkEvery == 0 && progress) progress("walking", path_text(join_name(dir.path(), name)), n, 0);
  }

  bool pruned_dir(const WalkDir& dir, const char* name) const {
    if (is_noise_dir(name)) return true;
    // The parent was judged whole when it was met (a root never was), and lies as deep as
    // every row: the rows say of this folder what they said of it.
    if (dir.depth > 0 && shallowest_root + dir.depth >= rows_depth) return blocked_by_last_names(dir.name(), name);
    const std::string path = join_name(dir.path(), name);
    return is_blocked_in(path, home, tables) || is_excluded(path, excludes);
  }

  Step entry(DupFolder& f, const WalkDir& dir, const ListedEntry& e) {
    EntryKind kind = e.kind;
    if (kind == EntryKind::unknown) {
      EntryStat st;
      if (!stat_at(dir.fd, e.name, st)) return Step::next;  // an error entry
      kind = st.kind;
    }
    if (kind == EntryKind::dir) {
      if (pruned_dir(dir, e.name)) return Step::next;
      count(dir, e.name);
      f.sub_at.push_back(f.files.size());
      return Step::descend;
    }
    count(dir, e.name);
    if (kind != EntryKind::file) return Step::next;  // links and special files are never candidates
    // The file's device and inode are kept with it, so that hashing reads this file and no other.
    struct stat st {};
    if (file_status_at(dir.fd, e.name, Follow::no, st) != 0 || !S_ISREG(st.st_mode)) return Step::next;
    const auto length = static_cast<std::uint64_t>(st.st_size);
    if (length < min_bytes) return Step::next;
    std::string child = join_name(dir.path(), e.name);
    if (is_blocked_in(child, home, tables) || is_excluded(child, excludes)) return Step::next;
    f.files.push_back(Candidate{std::move(child), length, static_cast<std::uint64_t>(st.st_dev),
                                static_cast<std::uint64_t>(st.st_ino)});
    return Step::next;
  }

  // Depth first, listing order: a subfolder's files come right where the subfolder was met.
  static Out finish(DupFolder&& f, const WalkDir&, std::vector<Out>&& subs) {
    if (subs.empty()) return std::move(f.files);
    Out out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < subs.size(); ++i) {
      for (; next < f.sub_at[i]; ++next) out.push_back(std::move(f.files[next]));
      for (auto& c : subs[i]) out.push_back(std::move(c));
      Out().swap(subs[i]);
    }
    for (; next < f.files.size(); ++next) out.push_back(std::move(f.files[next]));
    return out;
  }

  static bool stopped() { return false; }
};

}  // namespace

bool is_noise_dir(std::string_view name) {
  static constexpr std::array<std::string_view, 20> kNoise = {
      ".git", ".svn", ".hg", "node_modules", "DerivedData", "__pycache__", ".venv", "venv", ".tox", ".cache",
      "Caches", "target", ".cargo", ".rustup", ".gradle", ".m2", ".npm", ".yarn", ".pnpm-store", ".Trash"};
  for (auto n : kNoise)
    if (n == name) return true;
  return false;
}

bool is_excluded(std::string_view path, const std::vector<std::filesystem::path>& excludes) {
  for (const auto& ex : excludes)
    if (path_starts_with_parts(path, {ex.native()})) return true;
  return false;
}

std::vector<Candidate> collect_candidates(const std::vector<std::filesystem::path>& roots, std::uint64_t min_bytes,
                                          const std::vector<std::filesystem::path>& excludes,
                                          const DupProgress& progress, Platform platform) {
  DupWalk walk{min_bytes, excludes, progress, blocklist_home(), safety_tables(platform, blocklist_home())};
  walk.rows_depth = blocklist_rows_depth(walk.home, walk.tables);
  for (const auto& ex : excludes) walk.rows_depth = std::max(walk.rows_depth, path_component_count(ex.native()));
  walk.shallowest_root = SIZE_MAX;
  for (const auto& root : roots) walk.shallowest_root = std::min(walk.shallowest_root, path_component_count(root.native()));
  if (roots.empty()) walk.shallowest_root = 0;
  std::vector<WalkRoot> folders;
  for (const auto& root : roots) {
    auto st = stat_path(root, Follow::yes);
    if (!st) continue;  // missing: contributes nothing
    walk.count(root.native());
    if (st->kind != EntryKind::dir) continue;  // only folders are walked
    // The root may be a link to a folder; below it nothing is followed.
    folders.push_back(WalkRoot{DirFd(open_dir(root, Follow::yes)), root.native()});
  }
  std::vector<Candidate> out;
  for (auto& tree : walk_trees(walk, std::move(folders)))
    for (auto& c : tree) out.push_back(std::move(c));
  return out;
}

}  // namespace vornix
