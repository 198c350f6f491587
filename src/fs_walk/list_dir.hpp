#pragma once
// Listing one folder: every entry but "." and ".." once, in the order the file system keeps them,
// each with the kind the listing reports.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "fs_walk/entry.hpp"
#include "platform/dir_stream.hpp"

namespace vornix {

// The buffer a listing reads its names into: the thread's large one when it is free (a listing
// inside a listing gets a small one of its own).
class ListBuffer {
 public:
  ListBuffer();
  ~ListBuffer();
  ListBuffer(const ListBuffer&) = delete;
  ListBuffer& operator=(const ListBuffer&) = delete;
  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char* data_;
  std::size_t size_;
  std::unique_ptr<char[]> own_;
};

struct ListedEntry {
  const char* name;  // valid during the call only
  EntryKind kind;    // unknown where the file system does not say
};

// Calls `f(const ListedEntry&)` for each entry of the folder open as `fd`, until `f` returns
// false. An error part way ends the listing with what was read.
template <class F>
void for_each_entry(int fd, F&& f) {
  ListBuffer buffer;
  DirStream stream(fd, buffer.data(), buffer.size());
  RawEntry e;
  while (stream.next(e))
    if (!f(ListedEntry{e.name, kind_of_listing_type(e.type)})) break;
}

struct DirItem {
  std::string name;  // raw bytes
  EntryKind kind;    // an unknown kind is looked up; unknown only where that failed
};

// The entries of a folder (a link to a folder is followed), or the system's reason it cannot be
// opened. For small listings; walks go through walk_tree.
Result<std::vector<DirItem>> list_dir(const std::filesystem::path& folder);

}  // namespace vornix
