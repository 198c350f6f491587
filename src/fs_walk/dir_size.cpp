// Every size: the shared walk, where a regular file costs one fstatat relative to its open folder
// (the listing's own entry types say which entries are files) and nothing else.
#include <cstdint>

#include "base/saturating.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/walk_tree.hpp"

namespace vornix {
namespace {

Measure& add(Measure& m, const Measure& more) {
  m.bytes = sat_add(m.bytes, more.bytes);
  m.files = sat_add(m.files, more.files);
  return m;
}

struct SizeWalk {
  using Folder = Measure;
  using Out = Measure;

  static Step entry(Measure& sum, const WalkDir& dir, const ListedEntry& e) {
    if (e.kind != EntryKind::file && e.kind != EntryKind::unknown) return e.kind == EntryKind::dir ? Step::descend : Step::next;
    // Files, and entries the file system did not type: links, devices, sockets and pipes add nothing.
    EntryStat st;
    if (!stat_at(dir.fd, e.name, st)) return Step::next;
    if (st.kind == EntryKind::file) add(sum, Measure{st.allocated, 1});
    return e.kind == EntryKind::unknown && st.kind == EntryKind::dir ? Step::descend : Step::next;
  }

  static Measure finish(Measure&& sum, const WalkDir&, std::vector<Measure>&& subs) {
    for (const Measure& s : subs) add(sum, s);
    return sum;
  }

  static bool stopped() { return false; }
};

}  // namespace

Measure dir_size(const std::filesystem::path& path) {
  auto st = stat_path(path, Follow::no);
  if (!st) return {};
  if (st->kind == EntryKind::file) return {st->allocated, 1};
  if (st->kind != EntryKind::dir) return {};
  DirFd fd(open_dir(path, Follow::no));
  if (!fd) return {};
  std::vector<WalkRoot> roots;
  roots.push_back(WalkRoot{std::move(fd), path.native()});
  SizeWalk walk;
  try {
    return walk_trees(walk, std::move(roots)).front();
  } catch (...) {
    // Out of memory or threads: nothing to show.
    return {};
  }
}

}  // namespace vornix
