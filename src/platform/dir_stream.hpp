#pragma once
// The names of one open folder, read in large batches ("." and ".." left out), with the type the
// listing reports for each (a DT_* value; DT_UNKNOWN where the file system gives none).
#include <cstddef>

namespace vornix {

// The two names every listing has besides its entries.
inline bool is_dot_or_dotdot(const char* n) { return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)); }

struct RawEntry {
  const char* name;  // valid until the next call to next()
  unsigned char type;
};

class DirStream {
 public:
  // Reads the folder open as `fd` (which stays the caller's) through `buffer`.
  DirStream(int fd, char* buffer, std::size_t size);
  ~DirStream();
  DirStream(const DirStream&) = delete;
  DirStream& operator=(const DirStream&) = delete;

  // The next entry; false at the end of the listing, or where it cannot be read further.
  bool next(RawEntry& out);

 private:
  int fd_;
  char* buffer_;
  std::size_t size_;
  long filled_ = 0;
  long offset_ = 0;
  // A stream of the system's own, where batches are not read directly (macOS only).
  [[maybe_unused]] void* native_ = nullptr;
};

}  // namespace vornix
