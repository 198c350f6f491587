#pragma once
// The parallel walk under every folder-tree measure. Each folder is listed once, on some worker of
// the shared pool, by the caller's visitor; its subfolders become tasks (the last one continues
// on the same thread, depth first, in a loop). A folder's result goes up to its parent when the
// folder and everything below it are done, so memory follows the folders in flight, not the tree.
// A folder in flight holds its own name and a link to its parent, never its whole path: a chain
// of any depth costs memory in proportion to its depth.
//
// A visitor provides:
//   using Folder = ...;  // a folder's state while it is listed and its subfolders walked
//   using Out = ...;     // what a finished folder hands to its parent (default-constructible)
//   Step entry(Folder&, const WalkDir&, const ListedEntry&);  // each entry, in listing order
//   Out finish(Folder&&, const WalkDir&, std::vector<Out>&& subs);
//       // the folder is done (its fd is -1 by then); `subs` in the order `descend` was answered
//   bool stopped() const;  // once true, folders not yet listed are skipped
// A folder that cannot be opened is finished without any entry.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <oneapi/tbb/task_group.h>

#include "fs_walk/dir_fd.hpp"
#include "fs_walk/list_dir.hpp"
#include "fs_walk/pool.hpp"
#include "fs_walk/walk_place.hpp"

namespace vornix {

// One folder as its visitor sees it.
class WalkDir {
 public:
  // `trail`, when not empty, is the folder's path already composed by the walk going down.
  WalkDir(int fd, const WalkPlace& place, std::size_t depth, std::string& trail)
      : fd(fd), depth(depth), place_(place), trail_(trail) {}

  int fd;             // open while it is listed
  std::size_t depth;  // 0 for a root

  // The folder's own name (a root's is its path as given).
  const std::string& name() const { return place_.name; }
  // The root as given, then each name joined on; composed on first use, and kept only while the
  // folder is listed (or finished).
  const std::string& path() const {
    if (trail_.empty()) trail_ = place_path(place_);
    return trail_;
  }

 private:
  const WalkPlace& place_;
  std::string& trail_;
};

enum class Step {
  next,     // go on with the listing
  descend,  // walk this entry as a subfolder
  stop,     // end this folder's listing here
};

struct WalkRoot {
  DirFd fd;  // not open: the root counts as unreadable
  std::string path;
};

namespace walk_detail {

// How many folders one walk keeps open for subfolders waiting for a worker; two workers have
// far more waiting work than they can take with that many.
constexpr int kHeldFolders = 64;

template <class V>
class TreeWalk {
 public:
  using Folder = typename V::Folder;
  using Out = typename V::Out;

  TreeWalk(V& visitor, std::vector<Out>& results) : v_(visitor), results_(results) {}

  void start(WalkRoot& root, std::size_t index) {
    Node* node = new Node(nullptr, index, std::move(root.path), 0);
    const int fd = root.fd.release();
    try {
      tasks_.run([this, node, fd] { run(node, fd); });
    } catch (...) {
      run(node, fd);
    }
  }

  void wait() { tasks_.wait(); }

 private:
  struct Node {
    Node(Node* p, std::size_t s, std::string&& name, std::size_t d)
        : place{p ? &p->place : nullptr, std::move(name)}, parent(p), slot(s), depth(d) {}
    WalkPlace place;
    Node* parent;
    std::size_t slot;  // index in the parent's subs (in the results for a root)
    std::size_t depth;
    std::atomic<std::size_t> pending{1};  // its own listing, then one per subfolder in flight
    Folder folder{};
    std::vector<Out> subs;
  };

  // A listed folder's descriptor, shared by its subfolders waiting for a worker and counted, so
  // that a walk keeps only a bounded number of folders open for them.
  struct HeldDir {
    HeldDir(DirFd&& f, std::atomic<int>& c) : fd(std::move(f)), count(c) {
      count.fetch_add(1, std::memory_order_relaxed);
    }
    ~HeldDir() { count.fetch_sub(1, std::memory_order_relaxed); }
    HeldDir(const HeldDir&) = delete;
    HeldDir& operator=(const HeldDir&) = delete;
    DirFd fd;
    std::atomic<int>& count;
  };

  // One subfolder waiting for a worker. Tasks are called as const; the parent's descriptor is
  // dropped as soon as the subfolder is open, so that the parent closes early.
  struct Task {
    TreeWalk* walk;
    Node* node;
    mutable std::shared_ptr<HeldDir> parent;

    void operator()() const {
      const int fd = walk->v_.stopped() ? -1 : open_dir_at(parent->fd.get(), node->place.name.c_str());
      parent.reset();
      walk->run(node, fd);
    }
  };

  // The folder's entries through the visitor; the names of the subfolders to walk, none when
  // the listing ran out of memory (its subfolders then count as unreadable).
  std::vector<std::string> list(Node* node, int fd, std::string& trail) {
    std::vector<std::string> names;
    try {
      if (!v_.stopped()) {
        const WalkDir dir(fd, node->place, node->depth, trail);
        for_each_entry(fd, [&](const ListedEntry& e) {
          const Step step = v_.entry(node->folder, dir, e);
          if (step == Step::descend) names.emplace_back(e.name);
          return step != Step::stop;
        });
      }
    } catch (...) {
      names.clear();
    }
    return names;
  }

  // Lists the folder `fd` (owned), hands its subfolders but the last to the pool, and goes on
  // with the last one on this thread. `trail` is the path of the folder being listed when a
  // visitor asked for it, extended name by name on the way down.
  void run(Node* node, int fd) {
    std::string trail;
    for (;;) {
      DirFd owned(fd);
      std::vector<std::string> names;
      if (owned) names = list(node, owned.get(), trail);
      const std::size_t n = names.size();
      if (n > 1 && held_.load(std::memory_order_relaxed) >= kHeldFolders) {
        walk_alone(node, std::move(owned), std::move(names));
        return;
      }
      std::shared_ptr<HeldDir> self;
      try {
        node->subs.resize(n);
        if (n > 1) self = std::make_shared<HeldDir>(std::move(owned), held_);
      } catch (...) {
        node->subs.clear();
        complete(node);
        return;
      }
      const int parent_fd = self ? self->fd.get() : owned.get();
      node->pending.fetch_add(n, std::memory_order_relaxed);
      Node* last = nullptr;
      for (std::size_t i = 0; i < n; ++i) {
        Node* child = nullptr;
        try {
          child = new Node(node, i, std::move(names[i]), node->depth + 1);
          if (i + 1 == n) {
            last = child;
          } else {
            tasks_.run(Task{this, child, self});
          }
        } catch (...) {
          if (child) {
            run(child, -1);
          } else {
            complete(node);  // the subfolder that could not be made
          }
        }
      }
      int last_fd = -1;
      if (last) last_fd = v_.stopped() ? -1 : open_dir_at(parent_fd, last->place.name.c_str());
      self.reset();
      owned = DirFd();
      if (last && !trail.empty()) extend_path(trail, last->place.name);
      complete(node);  // its own listing
      if (!last) return;
      node = last;
      fd = last_fd;
    }
  }

  // A folder below which this thread walks alone, with the subfolders still to go.
  struct Level {
    Node* node;
    DirId id;
    std::vector<std::string> names;
    std::size_t next = 0;
  };

  bool push_level(std::vector<Level>& stack, Node* node, int fd, std::vector<std::string>&& names) {
    DirId id;
    if (!dir_id(fd, id)) id = DirId{};  // no inode is 0: the way back up then fails
    try {
      node->subs.resize(names.size());
      stack.push_back(Level{node, id, std::move(names)});
    } catch (...) {
      node->subs.clear();
      return false;
    }
    node->pending.fetch_add(stack.back().names.size(), std::memory_order_relaxed);
    return true;
  }

  // Past the bound of folders held open for waiting subfolders (a deep comb of folders would
  // otherwise hold one per level), the listed folder `top` and its whole subtree are walked on
  // this thread with one descriptor at a time: down by name, back up by "..", each step up
  // checked to land on the folder it left. Where that fails, what is left counts as unreadable.
  void walk_alone(Node* top, DirFd top_fd, std::vector<std::string>&& top_names) {
    std::vector<Level> stack;
    DirFd cur = std::move(top_fd);
    if (!push_level(stack, top, cur.get(), std::move(top_names))) {
      complete(top);
      return;
    }
    while (!stack.empty()) {
      Level& at = stack.back();
      if (at.next < at.names.size()) {
        const std::size_t i = at.next++;
        Node* child = nullptr;
        try {
          child = new Node(at.node, i, std::move(at.names[i]), at.node->depth + 1);
        } catch (...) {
          complete(at.node);  // the subfolder that could not be made
          continue;
        }
        DirFd down(v_.stopped() || !cur ? -1 : open_dir_at(cur.get(), child->place.name.c_str()));
        std::string trail;
        std::vector<std::string> names;
        if (down) names = list(child, down.get(), trail);
        if (names.empty() || !push_level(stack, child, down.get(), std::move(names))) {
          complete(child);  // nothing below it to walk
          continue;
        }
        cur = std::move(down);
        continue;
      }
      Node* done = at.node;
      stack.pop_back();
      if (!stack.empty()) cur = DirFd(cur ? open_parent_checked(cur.get(), stack.back().id) : -1);
      complete(done);
    }
  }

  // One of the node's pending parts is done; the last one finishes the node and, in turn, every
  // ancestor it was the last part of (a loop, not a recursion, for trees of any depth).
  void complete(Node* node) {
    while (node->pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      Out out{};
      try {
        std::string trail;
        const WalkDir dir(-1, node->place, node->depth, trail);
        out = v_.finish(std::move(node->folder), dir, std::move(node->subs));
      } catch (...) {
      }
      Node* parent = node->parent;
      if (parent) {
        parent->subs[node->slot] = std::move(out);
      } else {
        results_[node->slot] = std::move(out);
      }
      delete node;
      if (!parent) return;
      node = parent;
    }
  }

  V& v_;
  std::vector<Out>& results_;
  std::atomic<int> held_{0};  // folders open for subfolders waiting for a worker
  tbb::task_group tasks_;
};

}  // namespace walk_detail

// Walks every root on the shared pool, all at once, and returns their results in order.
template <class V>
std::vector<typename V::Out> walk_trees(V& visitor, std::vector<WalkRoot> roots) {
  std::vector<typename V::Out> results(roots.size());
  walk_detail::TreeWalk<V> walk(visitor, results);
  run_on_walk_pool([&] {
    for (std::size_t i = 0; i < roots.size(); ++i) walk.start(roots[i], i);
    walk.wait();
  });
  return results;
}

}  // namespace vornix
