// Sizes that stay on one mount: each entry is read with its mount id (one statx, as cheap as the
// plain walk's fstatat), and a folder on another mount is not descended into. Between that read
// and the walk opening the folder a mount could appear; a size is all that could be wrong then,
// and emptying checks again on the open folder.
#include <sys/stat.h>

#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/walk_tree.hpp"
#include "platform/entry_status.hpp"
#include "platform/open_folder.hpp"

namespace vornix {
namespace {

void add(Measure& m, const Measure& more) {
  m.bytes = sat_add(m.bytes, more.bytes);
  m.files = sat_add(m.files, more.files);
}

struct MountSizeWalk {
  using Folder = Measure;
  using Out = Measure;
  std::uint64_t mount;

  Step entry(Measure& sum, const WalkDir& dir, const ListedEntry& e) const {
    if (e.kind == EntryKind::link || e.kind == EntryKind::other) return Step::next;
    EntryStatus st;
    if (!entry_status_at(dir.fd, e.name, st) || st.mount != mount) return Step::next;
    if (S_ISREG(st.mode)) add(sum, Measure{allocated_bytes(st.blocks), 1});
    return S_ISDIR(st.mode) ? Step::descend : Step::next;
  }

  static Measure finish(Measure&& sum, const WalkDir&, std::vector<Measure>&& subs) {
    for (const Measure& s : subs) add(sum, s);
    return sum;
  }

  static bool stopped() { return false; }
};

// A descriptor of its own for the folder open as `fd` (its listing position is not shared).
DirFd reopen(int fd) { return DirFd(open_folder_at(fd, ".", Follow::yes)); }

Measure walk_in_mount(DirFd fd, std::uint64_t mount, const std::filesystem::path& folder) {
  std::vector<WalkRoot> roots;
  roots.push_back(WalkRoot{std::move(fd), folder.native()});
  MountSizeWalk walk{mount};
  try {
    return walk_trees(walk, std::move(roots)).front();
  } catch (...) {
    // Out of memory or threads: nothing to show.
    return {};
  }
}

}  // namespace

Measure dir_size_in_mount(int folder_fd, const std::filesystem::path& folder) {
  EntryStatus st;
  if (!entry_status_at(folder_fd, "", st) || !S_ISDIR(st.mode)) return {};
  DirFd fd = reopen(folder_fd);
  if (!fd) return {};
  return walk_in_mount(std::move(fd), st.mount, folder);
}

RootScan scan_root_in_mount(int folder_fd, const std::filesystem::path& folder) {
  RootScan out;
  EntryStatus self;
  if (!entry_status_at(folder_fd, "", self) || !S_ISDIR(self.mode)) return out;
  std::vector<std::string> names;
  {
    const DirFd fd = reopen(folder_fd);
    if (!fd) return out;
    for_each_entry(fd.get(), [&](const ListedEntry& e) {
      names.emplace_back(e.name);
      return true;
    });
  }
  for (const std::string& name : names) {
    EntryStatus st;
    if (!entry_status_at(folder_fd, name.c_str(), st) || st.mount != self.mount) continue;
    Measure m;
    if (S_ISREG(st.mode)) {
      m = Measure{allocated_bytes(st.blocks), 1};
    } else if (S_ISDIR(st.mode)) {
      DirFd child(open_dir_at(folder_fd, name.c_str()));
      EntryStatus opened;
      if (child && entry_status_at(child.get(), "", opened) && opened.inode == st.inode && opened.mount == self.mount)
        m = walk_in_mount(std::move(child), self.mount, folder / name);
    }
    out.total = sat_add(out.total, m.bytes);
    out.entries.push_back(Entry{folder / name, utf8_lossy(name), m.bytes, m.files});
  }
  return out;
}

}  // namespace vornix
