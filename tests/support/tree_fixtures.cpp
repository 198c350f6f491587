/*
 * Builds small real directory trees for tests and measures them with find, so that the walks under
 * test can be checked against an outside tool. find_column runs find with a -printf format and
 * reads one unsigned number per token, and the two counters differ only in the format they pass.
 * make_mixed_tree grows a tree from a seeded generator and uses write_sparse for its large holed
 * files. make_chain and make_comb descend through directory descriptors with *at calls, so no call
 * ever names a long path.
 */
#include "support/tree_fixtures.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <sstream>
#include <vector>

#include "platform/process.hpp"
#include "support/test_env.hpp"

namespace vornix::testing {

namespace {

// Reading stops at the first token that is not an unsigned number, and empty output gives an empty
// vector.
std::vector<std::uint64_t> find_column(const fs::path& root, const char* format) {
  ProcessOutcome r = run_process({"find", root.string(), "-type", "f", "-printf", format});
  std::vector<std::uint64_t> out;
  std::istringstream in(r.out);
  std::uint64_t v;
  while (in >> v) out.push_back(v);
  return out;
}

}  // namespace

std::uint64_t find_allocated_bytes(const fs::path& root) {
  std::uint64_t sum = 0;
  // %b is the file's count of 512-byte blocks as find reports it, so 8 blocks add 4096 bytes.
  for (std::uint64_t blocks : find_column(root, "%b\n")) sum += blocks * 512;
  return sum;
}

// Each file prints the literal 1, so the count is how many tokens were read and the values are
// never used.
std::uint64_t find_file_count(const fs::path& root) { return find_column(root, "1\n").size(); }

void write_sparse(const fs::path& p, std::uint64_t size) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // If open fails, the function returns quietly and no file is made.
  if (fd < 0) return;
  // The guard keeps size - 1 from wrapping at 0. Setting the length and then writing one byte at
  // offset size - 1 (67108863 for 64 MiB) leaves everything before it a hole.
  if (size > 0) {
    (void)::ftruncate(fd, static_cast<off_t>(size));
    (void)::pwrite(fd, "x", 1, static_cast<off_t>(size - 1));
  }
  ::close(fd);
}

// The same seed and folder count give the same tree, because every random choice comes from one
// mt19937 drawn in a fixed order.
void make_mixed_tree(const fs::path& root, unsigned seed, int folders) {
  std::mt19937 rng(seed);
  // pick(n) returns 0..n-1; dirs always holds root and files is checked non-empty before it is
  // picked from.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<fs::path> dirs{root};
  std::vector<fs::path> files;
  fs::create_directories(root);
  for (int i = 0; i < folders; ++i) {
    fs::path parent = dirs[static_cast<size_t>(pick(static_cast<int>(dirs.size())))];
    // Every fifth folder, from the first on, is hidden: i = 0 gives .d0 and i = 5 gives .d5.
    fs::path d = parent / ((i % 5 == 0 ? ".d" : "d") + std::to_string(i));
    fs::create_directories(d);
    dirs.push_back(d);
    const int n = pick(6);
    for (int k = 0; k < n; ++k) {
      // A folder's first file is hidden, so three files are .f0, f1 and f2.
      fs::path f = d / ((k == 0 ? ".f" : "f") + std::to_string(k));
      write_text(f, std::string(static_cast<size_t>(pick(9000)), 'a'));
      files.push_back(f);
    }
    // i = 0, 7, 14 ... each get a 64 MiB sparse file.
    if (i % 7 == 0) {
      write_sparse(d / ("sparse" + std::to_string(i)), 64ull << 20);
    }
    if (i % 4 == 0 && !files.empty()) {
      std::error_code ec;
      // The target may be any earlier file, including one in another folder; errors are held in ec
      // and not reported.
      fs::create_hard_link(files[static_cast<size_t>(pick(static_cast<int>(files.size())))],
                           d / ("hard" + std::to_string(i)), ec);
    }
    std::error_code ec;
    // The link kind cycles with i: back to root, outside the tree, to a missing name, to the
    // newest file, or to dirs[1], the first folder made.
    switch (i % 5) {
      case 0: fs::create_symlink(root, d / "loop", ec); break;
      case 1: fs::create_symlink("/usr/share", d / "outside", ec); break;
      case 2: fs::create_symlink(d / "nowhere-target", d / "dangling", ec); break;
      case 3: if (!files.empty()) fs::create_symlink(files.back(), d / "to-file", ec); break;
      default: fs::create_directory_symlink(dirs[1 % dirs.size()], d / "to-dir", ec); break;
    }
  }
}

std::string make_chain(const fs::path& root, int levels, int every, const std::string& file) {
  fs::create_directories(root);
  std::string path = root.string();
  // Each child is opened relative to its parent's descriptor, so every call names one component
  // and the depth is not bounded by the system's path length.
  int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int level = 1; level <= levels && fd >= 0; ++level) {
    ::mkdirat(fd, "d", 0755);
    const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
    path += "/d";
    // With levels 10 and every 4, files go into levels 4, 8 and 10.
    if (level % every == 0 || level == levels) {
      const int f = ::openat(fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      // A short write clears the returned path, while a failed open is passed over.
      if (f >= 0 && ::write(f, "chain\n", 6) != 6) path.clear();
      if (f >= 0) ::close(f);
    }
  }
  // An empty string also reports that some folder on the way down could not be opened.
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

void make_comb(const fs::path& root, int levels) {
  fs::create_directories(root);
  int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int level = 1; level <= levels && fd >= 0; ++level) {
    ::mkdirat(fd, "d", 0755);
    ::mkdirat(fd, "e", 0755);
    // Each level gets e/f before the walk descends into d, so n levels hold n files.
    const int f = ::openat(fd, "e/f", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write ends construction, and no deeper levels are made.
    if (f >= 0 && ::write(f, "comb\n", 5) != 5) break;
    if (f >= 0) ::close(f);
    const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
  }
  if (fd >= 0) ::close(fd);
}

}  // namespace vornix::testing
