#include "commands/duplicates/collect_candidates.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <oneapi/tbb/parallel_for_each.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <memory>

#include "fs_walk/pool.hpp"
#include "lib/last_component.hpp"
#include "lib/path_text.hpp"
#include "safety/policy.hpp"

namespace vornix {
namespace {

constexpr std::uint64_t kWalkEvery = 256;

// One listed directory's yield, in listing order: candidate files and subdirectories, so that the
// walk order can be rebuilt once the parallel walk is over.
struct DirNode;
struct Item {
  std::unique_ptr<DirNode> dir;  // set for a subdirectory
  Candidate file;                // otherwise
};
struct DirNode {
  std::vector<Item> items;
};

struct Job {
  std::string path;
  DirNode* node = nullptr;
  bool root = false;
};

struct Walk {
  std::uint64_t min_bytes;
  const std::vector<std::filesystem::path>& excludes;
  const DupProgress& progress;
  const std::string home = blocklist_home();
  std::atomic<std::uint64_t> entries{0};

  void count(const std::string& path) {
    const std::uint64_t n = entries.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n % kWalkEvery == 0 && progress) progress("walking", path_text(path), n, 0);
  }

  bool pruned_dir(const char* name, const std::string& path) const {
    return is_noise_dir(name) || is_blocked_in(path, home) || is_excluded(path, excludes);
  }

  void list(const Job& job, oneapi::tbb::feeder<Job>& feed) {
    // The root may be a link to a folder; below it nothing is followed.
    const int fd = open(job.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (job.root ? 0 : O_NOFOLLOW));
    if (fd < 0) return;
    DIR* d = fdopendir(fd);
    if (!d) {
      close(fd);
      return;
    }
    while (const dirent* e = readdir(d)) {
      const char* name = e->d_name;
      if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
      unsigned type = e->d_type;
      struct stat st;
      bool have_stat = false;
      if (type == DT_UNKNOWN) {
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // an error entry
        have_stat = true;
        type = IFTODT(st.st_mode);
      }
      std::string child = join_name(job.path, name);
      if (type == DT_DIR && pruned_dir(name, child)) continue;
      count(child);
      if (type == DT_DIR) {
        job.node->items.push_back(Item{std::make_unique<DirNode>(), {}});
        feed.add(Job{std::move(child), job.node->items.back().dir.get(), false});
        continue;
      }
      if (type != DT_REG) continue;  // links and special files are never candidates
      if (!have_stat && fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) < min_bytes) continue;
      if (is_blocked_in(child, home) || is_excluded(child, excludes)) continue;
      job.node->items.push_back(Item{nullptr, Candidate{std::move(child), static_cast<std::uint64_t>(st.st_size)}});
    }
    closedir(d);
  }
};

// Depth first, listing order: a subdirectory's files come right where the subdirectory was met.
void flatten(DirNode& root, std::vector<Candidate>& out) {
  std::vector<std::pair<DirNode*, std::size_t>> stack{{&root, 0}};
  while (!stack.empty()) {
    auto& [node, i] = stack.back();
    if (i == node->items.size()) {
      stack.pop_back();
      continue;
    }
    Item& item = node->items[i++];
    if (item.dir) {
      stack.emplace_back(item.dir.get(), 0);
    } else {
      out.push_back(std::move(item.file));
    }
  }
}

// Frees a tree of any depth without recursing.
void release(std::unique_ptr<DirNode> root) {
  std::vector<std::unique_ptr<DirNode>> pending;
  pending.push_back(std::move(root));
  while (!pending.empty()) {
    auto node = std::move(pending.back());
    pending.pop_back();
    for (auto& item : node->items)
      if (item.dir) pending.push_back(std::move(item.dir));
  }
}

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
                                          const DupProgress& progress) {
  Walk walk{min_bytes, excludes, progress};
  std::vector<std::unique_ptr<DirNode>> trees;
  std::vector<Job> jobs;
  for (const auto& root : roots) {
    struct stat st;
    if (stat(root.c_str(), &st) != 0) continue;  // missing: contributes nothing
    walk.count(root.native());
    if (!S_ISDIR(st.st_mode)) continue;  // only folders are walked
    trees.push_back(std::make_unique<DirNode>());
    jobs.push_back(Job{root.native(), trees.back().get(), true});
  }
  walk_pool().execute([&] {
    oneapi::tbb::parallel_for_each(jobs.begin(), jobs.end(),
                                   [&](const Job& job, oneapi::tbb::feeder<Job>& feed) { walk.list(job, feed); });
  });
  std::vector<Candidate> out;
  for (auto& tree : trees) {
    flatten(*tree, out);
    release(std::move(tree));
  }
  return out;
}

}  // namespace vornix
