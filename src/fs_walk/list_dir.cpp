/*
 * Lists folders through a per-thread read buffer: a thread's first listing takes its large shared
 * one, a listing nested inside gets a small private one, and list_dir collects every entry,
 * looking up any kind the listing left unknown.
 */
#include "fs_walk/list_dir.hpp"

#include <cerrno>

#include "fs_walk/dir_fd.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace {

// Large listing reads: one call returns a few thousand names.
constexpr std::size_t kLargeBuffer = 256 * 1024;
constexpr std::size_t kSmallBuffer = 32 * 1024;

struct ThreadBuffer {
  std::unique_ptr<char[]> data;
  bool busy = false;
};
thread_local ThreadBuffer t_buffer;

}  // namespace

ListBuffer::ListBuffer() {
  if (!t_buffer.busy) {
    // Allocated on the thread's first listing and kept for the rest of the thread's life.
    if (!t_buffer.data) t_buffer.data.reset(new char[kLargeBuffer]);
    t_buffer.busy = true;
    data_ = t_buffer.data.get();
    size_ = kLargeBuffer;
  } else {
    own_.reset(new char[kSmallBuffer]);
    data_ = own_.get();
    size_ = kSmallBuffer;
  }
}

ListBuffer::~ListBuffer() {
  // Only the listing that held the shared buffer frees it for the next one.
  if (!own_) t_buffer.busy = false;
}

Result<std::vector<DirItem>> list_dir(const std::filesystem::path& folder) {
  const DirFd fd(open_dir(folder, Follow::yes));
  if (!fd) return Err{os_error_text(errno)};
  std::vector<DirItem> out;
  for_each_entry(fd.get(), [&](const ListedEntry& e) {
    EntryKind kind = e.kind;
    EntryStat st;
    if (kind == EntryKind::unknown && stat_at(fd.get(), e.name, st)) kind = st.kind;
    out.push_back(DirItem{e.name, kind});
    return true;
  });
  return out;
}

}  // namespace vornix
