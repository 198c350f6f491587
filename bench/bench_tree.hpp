/*
 * Builds a large tree of files and folders from a seeded generator and writes its counts to a
 * marker file so that later runs can reuse it. ensure_tree checks the marker; if it does not
 * match, it wipes the folder and runs TreeBuilder::build. build makes a wide folder, a deep chain
 * and sparse files, then adds project folders until TreeStats reaches the target. Every entry is
 * created through an open directory descriptor with *at calls. Every random choice comes from one
 * generator in a fixed order.
 */
#pragma once
// A deterministic benchmark tree of about a million entries: many small files (a third of
// them empty, many hidden), a few large sparse files, deep and wide folders, hard links and
// symbolic links. The same seed gives the same tree; an existing complete tree is reused.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace vornix::bench {

// The marker stores these counts, and build compares entries() with the target.
struct TreeStats {
  std::uint64_t dirs = 0, files = 0, hard_links = 0, symlinks = 0;
  std::uint64_t entries() const { return dirs + files + hard_links + symlinks; }
};

class TreeBuilder {
 public:
  TreeBuilder(std::uint64_t target_entries, unsigned seed) : target_(target_entries), rng_(seed) {}

  // The phases must keep this order because they share one generator. The counts carry across
  // phases, so the project loop fills only what remains. The total can go slightly past the
  // target, because file() may add a link after the loop's check. For a target of 1,000,000, wide
  // makes 50,000 files, deep makes 301 folders and 300 files, and sparse makes 1 folder and 12
  // files.
  TreeStats build(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // One wide folder of 5% of the entries, one chain 300 deep, a handful of huge sparse files.
    wide(fd, "wide", target_ / 20);
    deep(fd, "deep", 300);
    sparse(fd);
    // The rest as project-like trees: folders of 5-60 entries, up to 7 levels.
    int n = 0;
    while (stats_.entries() < target_) project(fd, "p" + std::to_string(n++), 0);
    ::close(fd);
    return stats_;
  }

 private:
  // The range is inclusive: pick(5, 60) takes rng_() % 56 and adds 5.
  int pick(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<unsigned>(hi - lo + 1)); }

  void file(int dir, const std::string& name) {
    const int f = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (f < 0) return;
    const int kind = pick(0, 99);
    // A kind of 0–34 gives an empty file, 35–89 gives 1 to 3000 bytes, and 90–99 gives 4000 to
    // 60000 bytes.
    std::size_t len = kind < 35 ? 0 : kind < 90 ? static_cast<std::size_t>(pick(1, 3000))
                                                : static_cast<std::size_t>(pick(4000, 60000));
    // One 64 KiB buffer covers the largest length, so one write is enough.
    static const std::string block(65536, 'v');
    // If the write fails, the file stays empty but is still counted.
    if (len > 0 && ::write(f, block.data(), len) < 0) len = 0;
    ::close(f);
    ++stats_.files;
    // About 2% of files get a hard link named "<name>.hl" beside them.
    if (pick(0, 99) < 2) {
      if (::linkat(dir, name.c_str(), dir, (name + ".hl").c_str(), 0) == 0) ++stats_.hard_links;
    }
    if (pick(0, 99) < 1) {
      // About 1% get a symbolic link that points either to the file's own name, which resolves in
      // the same folder, or to a path that does not exist.
      if (::symlinkat(pick(0, 1) ? name.c_str() : "../missing/target", dir, (name + ".sl").c_str()) == 0) ++stats_.symlinks;
    }
  }

  // Returns a descriptor that the caller must close, or a negative value.
  int subdir(int dir, const std::string& name) {
    ::mkdirat(dir, name.c_str(), 0755);
    ++stats_.dirs;
    return ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }

  void project(int parent, const std::string& name, int depth) {
    const int d = subdir(parent, name);
    if (d < 0) return;
    const int n = pick(5, 60);
    for (int i = 0; i < n && stats_.entries() < target_; ++i) {
      // A folder is chosen 30% of the time at depths 0–1 and 10% at depths 2–6. No folders are
      // made at depth 7, which also limits recursion.
      const bool folder = depth < 7 && pick(0, 99) < (depth < 2 ? 30 : 10);
      // One name in ten starts with a dot, for example ".f12".
      const std::string child = (pick(0, 9) == 0 ? "." : "") + std::string(folder ? "d" : "f") + std::to_string(i);
      if (folder) {
        project(d, child, depth + 1);
      } else {
        file(d, child);
      }
    }
    // The link points back to the parent folder, so a walker that follows links would loop.
    if (pick(0, 19) == 0 && ::symlinkat("..", d, "up") == 0) ++stats_.symlinks;  // a loop
    ::close(d);
  }

  void wide(int parent, const std::string& name, std::uint64_t count) {
    const int d = subdir(parent, name);
    for (std::uint64_t i = 0; i < count; ++i) file(d, "w" + std::to_string(i));
    ::close(d);
  }

  void deep(int parent, const std::string& name, int levels) {
    int d = subdir(parent, name);
    // Only one level is held open at a time, and the chain stops if a level cannot be opened.
    for (int i = 0; i < levels && d >= 0; ++i) {
      file(d, "f");
      const int next = subdir(d, "d");
      ::close(d);
      d = next;
    }
    if (d >= 0) ::close(d);
  }

  void sparse(int parent) {
    const int d = subdir(parent, "sparse");
    for (int i = 0; i < 12; ++i) {
      const std::string name = "s" + std::to_string(i) + ".img";
      const int f = ::openat(d, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (f < 0) continue;
      // The size is 1 to 16 GiB.
      const off_t size = static_cast<off_t>(pick(1, 16)) << 30;
      (void)::ftruncate(f, size);
      // The file gets eight 4-byte writes at 4 KiB-aligned offsets: size >> 12 is the page count
      // (2 GiB gives 524,288 pages). The rest stays holes.
      for (int k = 0; k < 8; ++k) (void)::pwrite(f, "data", 4, static_cast<off_t>(rng_() % static_cast<unsigned>(size >> 12)) << 12);
      ::close(f);
      ++stats_.files;
    }
    ::close(d);
  }

  std::uint64_t target_;
  std::mt19937 rng_;
  TreeStats stats_;
};

// Reuses `root` when a previous build completed there (its stats are in ".complete" beside it).
inline TreeStats ensure_tree(const std::filesystem::path& root, std::uint64_t target, unsigned seed) {
  // The marker sits beside the tree: "/tmp/t" gives "/tmp/t.complete".
  const std::filesystem::path marker = root.string() + ".complete";
  TreeStats s;
  {
    std::ifstream in(marker);
    std::uint64_t t = 0, sd = 0;
    // Reuse needs all six numbers, a matching target and seed, and the folder still present.
    if (in >> t >> sd >> s.dirs >> s.files >> s.hard_links >> s.symlinks && t == target && sd == seed &&
        std::filesystem::is_directory(root))
      return s;
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::fprintf(stderr, "generating %llu entries under %s ...\n", static_cast<unsigned long long>(target), root.c_str());
  s = TreeBuilder(target, seed).build(root);
  // The marker is written only after build returns, so an interrupted build is redone on the next
  // run.
  std::ofstream(marker) << target << ' ' << seed << ' ' << s.dirs << ' ' << s.files << ' ' << s.hard_links << ' '
                        << s.symlinks << '\n';
  return s;
}

}  // namespace vornix::bench
