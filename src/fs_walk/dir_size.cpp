// The parallel walk behind every size: directory descriptors and the listing's own entry types,
// so a regular file costs one fstatat relative to its open folder and nothing else; folders
// are listed in large getdents64 batches and their subfolders become tasks on the shared pool.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/task_group.h>

#include "fs_walk/fs_walk.hpp"
#include "fs_walk/pool.hpp"
#include "lib/saturating.hpp"

namespace vornix {
namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Large listing reads: one getdents64 call returns a few thousand names.
constexpr std::size_t kListBuffer = 256 * 1024;
// Subfolders are walked inline (depth first) up to this depth, then handed to the pool as
// fresh tasks, which also bounds the stack of any one task on very deep trees.
constexpr int kInlineDepth = 128;

struct linux_dirent64 {
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[];
};

// An open folder shared by the tasks of its subfolders: each opens its own folder relative to
// it, then lets go. The last one out closes it.
struct DirFd {
  int fd;
  explicit DirFd(int f) : fd(f) {}
  ~DirFd() { ::close(fd); }
  DirFd(const DirFd&) = delete;
  DirFd& operator=(const DirFd&) = delete;
};

struct Walk {
  tbb::task_group tasks;
  tbb::enumerable_thread_specific<Measure> sums;
};

inline void add_file(Measure& m, const struct stat& st) {
  m.bytes = sat_add(m.bytes, allocated_bytes(static_cast<std::uint64_t>(st.st_blocks)));
  m.files = sat_add(m.files, 1);
}

void walk_dir(Walk& walk, int fd, Measure& sum, int depth);

// One subfolder waiting for a worker. The pool calls its tasks as const; the parent reference
// is dropped as soon as the subfolder is open so that the parent's descriptor closes early.
struct SubdirTask {
  Walk* walk;
  mutable std::shared_ptr<DirFd> parent;
  std::string name;

  void operator()() const {
    const int fd = ::openat(parent->fd, name.c_str(), kDirFlags);
    parent.reset();
    if (fd < 0) return;  // unreadable folders count nothing
    walk_dir(*walk, fd, walk->sums.local(), 0);
  }
};

// Lists the folder `fd` (owned: closed here or by the last subfolder task), counts its regular
// files into `sum`, and walks its subfolders.
void walk_dir(Walk& walk, int fd, Measure& sum, int depth) {
  thread_local std::unique_ptr<char[]> buffer(new char[kListBuffer]);
  std::vector<std::string> subdirs;
  for (;;) {
    const long n = ::syscall(SYS_getdents64, fd, buffer.get(), kListBuffer);
    if (n <= 0) break;  // end, or a folder that cannot be read further: keep what was counted
    for (long off = 0; off < n;) {
      const auto* d = reinterpret_cast<const linux_dirent64*>(buffer.get() + off);
      off += d->d_reclen;
      const char* name = d->d_name;
      if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
      unsigned char type = d->d_type;
      struct stat st;
      if (type == DT_REG) {
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) add_file(sum, st);
        continue;
      }
      if (type == DT_UNKNOWN) {
        // Some file systems do not report types in listings.
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode)) {
          add_file(sum, st);
          continue;
        }
        if (S_ISDIR(st.st_mode)) type = DT_DIR;
      }
      if (type == DT_DIR) subdirs.emplace_back(name);
      // Links, devices, sockets and pipes add nothing.
    }
  }
  if (subdirs.empty()) {
    ::close(fd);
    return;
  }
  auto self = std::make_shared<DirFd>(fd);
  // All but the last go to the pool; the last continues on this thread, depth first.
  const bool inline_last = depth < kInlineDepth;
  const std::size_t spawned = inline_last ? subdirs.size() - 1 : subdirs.size();
  for (std::size_t i = 0; i < spawned; ++i) walk.tasks.run(SubdirTask{&walk, self, std::move(subdirs[i])});
  if (!inline_last) return;
  const int child = ::openat(self->fd, subdirs.back().c_str(), kDirFlags);
  self.reset();
  if (child >= 0) walk_dir(walk, child, sum, depth + 1);
}

}  // namespace

Measure dir_size(const std::filesystem::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (S_ISREG(st.st_mode)) return {allocated_bytes(static_cast<std::uint64_t>(st.st_blocks)), 1};
  if (!S_ISDIR(st.st_mode)) return {};
  const int fd = ::open(path.c_str(), kDirFlags);
  if (fd < 0) return {};

  Walk walk;
  try {
    walk_pool().execute([&] {
      walk.tasks.run([&walk, fd] { walk_dir(walk, fd, walk.sums.local(), 0); });
      walk.tasks.wait();
    });
  } catch (...) {
    // Out of memory or threads: what was counted so far is the best answer left.
  }
  Measure total;
  for (const Measure& m : walk.sums) {
    total.bytes = sat_add(total.bytes, m.bytes);
    total.files = sat_add(total.files, m.files);
  }
  return total;
}

}  // namespace vornix
