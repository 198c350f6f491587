#include "commands/space_lens/tree.hpp"

#include <algorithm>
#include <utility>

#include "base/last_component.hpp"
#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/saturating.hpp"
#include "fs_walk/walk_tree.hpp"

namespace vornix {
namespace {

// A node named by its exact path: the text, and the URI where the text is lossy.
LensNode lens_node(const std::string& path, std::string name, std::uint64_t size, bool is_dir, std::uint64_t count,
                   std::vector<LensNode>&& children) {
  return LensNode{std::move(name), utf8_lossy(path), size, is_dir, count, std::move(children),
                  lossy_path_uri(path).value_or(std::string())};
}

// A folder of the disk map while it is listed: its total, its entries, and the entries kept as
// nodes, each with its place in the listing so that equal sizes keep listing order.
struct LensFolder {
  DirSummary sum;
  std::uint64_t listed = 0;  // entries met so far
  std::vector<std::pair<std::uint64_t, LensNode>> kept;
  std::vector<std::uint64_t> sub_places;  // listing place of each subfolder walked
};

struct LensWalk {
  using Folder = LensFolder;
  using Out = LensNode;  // a subfolder's node, whatever its size; the parent keeps it or not

  std::uint64_t floor;
  const std::atomic<bool>& cancel;
  std::atomic<bool> cancelled{false};

  Step entry(LensFolder& f, const WalkDir& dir, const ListedEntry& e) {
    if (cancel.load(std::memory_order_relaxed)) {
      cancelled.store(true, std::memory_order_relaxed);
      return Step::stop;
    }
    const std::uint64_t place = f.listed++;
    EntryStat st;
    if (!stat_at(dir.fd, e.name, st)) return Step::next;
    f.sum.count = sat_add(f.sum.count, 1);
    if (st.kind == EntryKind::dir) {
      f.sub_places.push_back(place);
      return Step::descend;
    }
    if (st.kind == EntryKind::file) {
      f.sum.total = sat_add(f.sum.total, st.allocated);
      if (st.allocated >= floor && dir.depth < kLensKeptDepth)
        f.kept.emplace_back(place,
                            lens_node(join_name(dir.path(), e.name), utf8_lossy(e.name), st.allocated, false, 0, {}));
    }
    // Symbolic links and special files are counted and add nothing.
    return Step::next;
  }

  // An unreadable subfolder arrives here without entries: an empty directory, kept only when
  // nothing is below the floor. Below the kept depth a folder hands up its size alone.
  LensNode finish(LensFolder&& f, const WalkDir& dir, std::vector<LensNode>&& subs) const {
    const bool keeps = dir.depth < kLensKeptDepth;
    for (std::size_t i = 0; i < subs.size(); ++i) {
      f.sum.total = sat_add(f.sum.total, subs[i].size_bytes);
      if (keeps && subs[i].size_bytes >= floor) f.kept.emplace_back(f.sub_places[i], std::move(subs[i]));
    }
    if (dir.depth > kLensKeptDepth) return LensNode{{}, {}, f.sum.total, true, f.sum.count, {}, {}};
    std::sort(f.kept.begin(), f.kept.end(), [](const auto& a, const auto& b) {
      return a.second.size_bytes != b.second.size_bytes ? a.second.size_bytes > b.second.size_bytes
                                                        : a.first < b.first;
    });
    f.sum.children.reserve(f.kept.size());
    for (auto& k : f.kept) f.sum.children.push_back(std::move(k.second));
    // A subfolder's name is its last component; only a root may have none.
    return lens_node(dir.path(), dir.depth == 0 ? node_name(dir.name()) : utf8_lossy(dir.name()), f.sum.total, true,
                     f.sum.count, std::move(f.sum.children));
  }

  bool stopped() const { return cancelled.load(std::memory_order_relaxed); }
};

}  // namespace

std::string node_name(const std::filesystem::path& path) {
  auto last = last_component(path.native());
  return utf8_lossy(last ? *last : path.native());
}

Result<LensNode> build_tree(const std::filesystem::path& root, std::uint64_t floor, const std::atomic<bool>& cancel) {
  auto st = stat_path(root, Follow::no);
  if (!st) return Err{"Couldn't read " + path_text(root) + ": " + st.error()};
  if (st->kind == EntryKind::file) return lens_node(root.native(), node_name(root), st->allocated, false, 0, {});
  if (st->kind == EntryKind::link) return Err{"Root " + path_text(root) + " is a symlink"};
  if (st->kind != EntryKind::dir) return Err{path_text(root) + " is not a directory"};

  LensWalk walk{floor, cancel};
  std::vector<WalkRoot> roots;
  roots.push_back(WalkRoot{DirFd(open_dir(root, Follow::no)), root.native()});
  LensNode tree = std::move(walk_trees(walk, std::move(roots)).front());
  if (walk.cancelled.load(std::memory_order_relaxed)) return Err{"Scan annulé"};
  return tree;
}

Json to_json(const LensNode& node) {
  Json children = Json::array();
  for (const auto& c : node.children) children.push_back(to_json(c));
  Json j;
  j["name"] = node.name;
  j["path"] = node.path;
  j["sizeBytes"] = node.size_bytes;
  j["isDir"] = node.is_dir;
  j["childrenCount"] = node.children_count;
  j["children"] = std::move(children);
  if (!node.path_uri.empty()) j["pathUri"] = node.path_uri;
  return j;
}

}  // namespace vornix
