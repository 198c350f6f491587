#include "commands/lens/tree.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "lib/last_component.hpp"
#include "lib/path_text.hpp"
#include "lib/process.hpp"
#include "lib/saturating.hpp"

namespace vornix {
namespace {

// Directories deeper than this are listed whole and closed at once, so a very deep chain never
// holds more than this many descriptors open; their entries are then reached by full path.
constexpr std::size_t kStreamingDepth = 64;

bool dot_or_dotdot(const char* n) { return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)); }

struct Frame {
  std::string path;           // as the caller formed it (parent path joined with the name)
  DIR* stream = nullptr;      // listing read as the walk goes (shallow levels)
  std::vector<std::string> names;  // listing read whole (deep levels)
  std::size_t next = 0;
  DirSummary sum;

  Frame() = default;
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  Frame(Frame&& o) noexcept
      : path(std::move(o.path)), stream(o.stream), names(std::move(o.names)), next(o.next), sum(std::move(o.sum)) {
    o.stream = nullptr;
  }
  ~Frame() {
    if (stream) closedir(stream);
  }

  int fd() const { return stream ? dirfd(stream) : -1; }

  // The next entry name, or nullptr at the end of the listing (a listing error ends it too).
  const char* next_name() {
    if (stream) {
      for (;;) {
        const dirent* e = readdir(stream);
        if (!e) return nullptr;
        if (!dot_or_dotdot(e->d_name)) return e->d_name;
      }
    }
    return next < names.size() ? names[next++].c_str() : nullptr;
  }
};

// Opens a directory for listing: relative to its parent's descriptor when there is one.
// Returns false when it cannot be listed (it then counts as empty).
bool open_frame(Frame& f, int parent_fd, const char* name, std::size_t depth) {
  const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  const int fd = parent_fd >= 0 ? openat(parent_fd, name, flags) : open(f.path.c_str(), flags);
  if (fd < 0) return false;
  DIR* d = fdopendir(fd);
  if (!d) {
    close(fd);
    return false;
  }
  if (depth < kStreamingDepth) {
    f.stream = d;
    return true;
  }
  while (const dirent* e = readdir(d))
    if (!dot_or_dotdot(e->d_name)) f.names.emplace_back(e->d_name);
  closedir(d);
  return true;
}

LensNode make_node(std::string name, const std::string& path, DirSummary&& sum) {
  return LensNode{std::move(name), path_text(path), sum.total, true, sum.count, std::move(sum.children)};
}

void sort_children(std::vector<LensNode>& c) {
  std::stable_sort(c.begin(), c.end(), [](const LensNode& a, const LensNode& b) { return a.size_bytes > b.size_bytes; });
}

}  // namespace

std::string node_name(const std::filesystem::path& path) {
  auto last = last_component(path.native());
  return utf8_lossy(last ? *last : path.native());
}

Result<DirSummary> measure_dir(const std::filesystem::path& dir, std::uint64_t floor, const std::atomic<bool>& cancel) {
  std::vector<Frame> stack;
  stack.reserve(kStreamingDepth);
  stack.emplace_back();
  stack.back().path = dir.native();
  if (!open_frame(stack.back(), -1, nullptr, 0)) return DirSummary{};

  for (;;) {
    Frame& f = stack.back();
    const char* name = f.next_name();
    if (name == nullptr) {
      // The directory is done: hand its total to the parent, with a node if it is large enough.
      sort_children(f.sum.children);
      if (stack.size() == 1) return std::move(f.sum);
      Frame done = std::move(f);
      stack.pop_back();
      Frame& parent = stack.back();
      parent.sum.total = sat_add(parent.sum.total, done.sum.total);
      if (done.sum.total >= floor) {
        auto child_name = last_component(done.path);
        parent.sum.children.push_back(make_node(utf8_lossy(child_name ? *child_name : done.path), done.path,
                                                std::move(done.sum)));
      }
      continue;
    }
    if (cancel.load(std::memory_order_relaxed)) return Err{"Scan annulé"};

    const int fd = f.fd();
    struct stat st;
    const int rc = fd >= 0 ? fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) : lstat(join_name(f.path, name).c_str(), &st);
    if (rc != 0) continue;
    f.sum.count = sat_add(f.sum.count, 1);

    if (S_ISDIR(st.st_mode)) {
      Frame sub;
      sub.path = join_name(f.path, name);
      const std::size_t depth = stack.size();
      if (open_frame(sub, fd, name, depth)) {
        stack.push_back(std::move(sub));  // invalidates `f`
      } else if (floor == 0) {
        // Unreadable: an empty directory, kept only when nothing is below the floor.
        auto n = last_component(sub.path);
        f.sum.children.push_back(make_node(utf8_lossy(n ? *n : sub.path), sub.path, DirSummary{}));
      }
    } else if (S_ISREG(st.st_mode)) {
      const std::uint64_t size = sat_mul(static_cast<std::uint64_t>(st.st_blocks), 512);
      f.sum.total = sat_add(f.sum.total, size);
      if (size >= floor)
        f.sum.children.push_back(LensNode{utf8_lossy(name), utf8_lossy(join_name(f.path, name)), size, false, 0, {}});
    }
    // Symbolic links and special files are counted and add nothing.
  }
}

Result<LensNode> build_tree(const std::filesystem::path& root, std::uint64_t floor, const std::atomic<bool>& cancel) {
  struct stat st;
  if (lstat(root.c_str(), &st) != 0)
    return Err{"Couldn't read " + path_text(root) + ": " + os_error_text(errno)};
  if (S_ISDIR(st.st_mode)) {
    auto sum = measure_dir(root, floor, cancel);
    if (!sum) return Err{sum.error()};
    return make_node(node_name(root), root.native(), std::move(*sum));
  }
  if (S_ISREG(st.st_mode))
    return LensNode{node_name(root), path_text(root), sat_mul(static_cast<std::uint64_t>(st.st_blocks), 512), false, 0, {}};
  if (S_ISLNK(st.st_mode)) return Err{"Root " + path_text(root) + " is a symlink"};
  return Err{path_text(root) + " is not a directory"};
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
  return j;
}

}  // namespace vornix
