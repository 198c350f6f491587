#pragma once
// The parallel walk under every folder-tree measure. Each folder is listed once, on some worker of
// the shared pool, by the caller's visitor; its subfolders become tasks (the last one continues
// on the same thread, depth first). A folder's result goes up to its parent when the folder and
// everything below it are done, so memory follows the folders in flight, not the tree.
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
#include "lib/last_component.hpp"

namespace vornix {

// One folder as its visitor sees it.
struct WalkDir {
  int fd;                   // open while it is listed
  const std::string& path;  // the root as given, then each name joined on
  std::size_t depth;        // 0 for a root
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

// Subfolders are walked inline up to this depth, then handed to the pool as fresh tasks, which
// bounds the stack of any one task on very deep trees.
constexpr int kInlineDepth = 128;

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
      tasks_.run([this, node, fd] { run(node, fd, 0); });
    } catch (...) {
      run(node, fd, 0);
    }
  }

  void wait() { tasks_.wait(); }

 private:
  struct Node {
    Node(Node* p, std::size_t s, std::string&& pa, std::size_t d) : parent(p), slot(s), path(std::move(pa)), depth(d) {}
    Node* parent;
    std::size_t slot;  // index in the parent's subs (in the results for a root)
    std::string path;
    std::size_t depth;
    std::atomic<std::size_t> pending{1};  // its own listing, then one per subfolder in flight
    Folder folder{};
    std::vector<Out> subs;
  };

  // One subfolder waiting for a worker. Tasks are called as const; the parent's descriptor is
  // dropped as soon as the subfolder is open, so that the parent closes early.
  struct Task {
    TreeWalk* walk;
    Node* node;
    mutable std::shared_ptr<DirFd> parent;
    std::string name;

    void operator()() const {
      const int fd = walk->v_.stopped() ? -1 : open_dir_at(parent->get(), name.c_str());
      parent.reset();
      walk->run(node, fd, 0);
    }
  };

  // Lists the folder `fd` (owned), then walks its subfolders.
  void run(Node* node, int fd, int inline_depth) {
    std::vector<std::string> names;
    std::shared_ptr<DirFd> self;
    if (fd >= 0) {
      DirFd owned(fd);
      try {
        if (!v_.stopped()) {
          const WalkDir dir{fd, node->path, node->depth};
          for_each_entry(fd, [&](const ListedEntry& e) {
            const Step step = v_.entry(node->folder, dir, e);
            if (step == Step::descend) names.emplace_back(e.name);
            return step != Step::stop;
          });
        }
        if (!names.empty()) self = std::make_shared<DirFd>(std::move(owned));
      } catch (...) {
        // Out of memory: the folder keeps what was read; its subfolders count as unreadable.
      }
    }
    const std::size_t n = self ? names.size() : 0;
    Node* last = nullptr;
    try {
      node->subs.resize(n);
    } catch (...) {
      complete(node);
      return;
    }
    node->pending.fetch_add(n, std::memory_order_relaxed);
    const bool inline_last = n > 0 && inline_depth < kInlineDepth;
    for (std::size_t i = 0; i < n; ++i) {
      Node* child = nullptr;
      try {
        child = new Node(node, i, join_name(node->path, names[i]), node->depth + 1);
        if (inline_last && i + 1 == n) {
          last = child;
        } else {
          tasks_.run(Task{this, child, self, std::move(names[i])});
        }
      } catch (...) {
        if (child) {
          run(child, -1, kInlineDepth);
        } else {
          complete(node);  // the subfolder that could not be made
        }
      }
    }
    int last_fd = -1;
    if (last) last_fd = v_.stopped() ? -1 : open_dir_at(self->get(), names.back().c_str());
    self.reset();
    complete(node);  // its own listing
    if (last) run(last, last_fd, inline_depth + 1);
  }

  // One of the node's pending parts is done; the last one finishes the node and, in turn, every
  // ancestor it was the last part of (a loop, not a recursion, for trees of any depth).
  void complete(Node* node) {
    while (node->pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      const WalkDir dir{-1, node->path, node->depth};
      Out out{};
      try {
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
