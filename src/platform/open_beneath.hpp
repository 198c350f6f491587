#pragma once
// Folders opened by descriptor without following any symbolic link, so that what is checked
// through the descriptor and what is then changed relative to it are the same object even when
// folders are renamed or swapped for links meanwhile.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

// Opens `folder`, which must be `root` or lie below it (both absolute, without "." or ".."),
// as a directory: `root` is reached with no link on its way, then `folder` beneath it, again
// with no link. Fails with the system's error text (a link on the way gives ELOOP's).
Result<UniqueFd> open_folder_beneath(const std::filesystem::path& root, const std::filesystem::path& folder);

// What a directory entry is, read without following it.
struct EntryIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  mode_t mode = 0;
  bool same_object(const EntryIdentity& o) const { return device == o.device && inode == o.inode; }
};
// The entry `name` of the open folder `dir_fd` (never followed), or the errno.
Result<EntryIdentity> entry_identity(int dir_fd, const std::string& name);
// The same for an absolute path whose last component is not followed.
Result<EntryIdentity> path_identity(const std::filesystem::path& path);

}  // namespace vornix
