#pragma once
// What a walk needs to know of one entry: its kind, and for the sizes its allocated bytes
// (st_blocks × 512) and length. Nothing here follows a symbolic link unless told to.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>

#include "base/result.hpp"
#include "platform/file_status.hpp"

namespace vornix {

enum class EntryKind : unsigned char {
  unknown,  // the listing did not say; stat the entry to learn it
  file,     // regular file
  dir,
  link,     // symbolic link
  other,    // device, socket, pipe
};

// The kind a listing reports (a DT_* value).
EntryKind kind_of_listing_type(unsigned char type);
EntryKind kind_of_mode(mode_t mode);

struct EntryStat {
  EntryKind kind = EntryKind::unknown;
  std::uint64_t allocated = 0;  // bytes the entry occupies, saturating
  std::uint64_t length = 0;     // st_size
};

// The allocated size of one stat block count, saturating (2^55 blocks or more give the max).
std::uint64_t allocated_bytes(std::uint64_t blocks);

// The entry `name` of the folder open as `dir_fd`, the link itself for a link; false when it
// cannot be read.
bool stat_at(int dir_fd, const char* name, EntryStat& out);

// One path, following a final link only when asked; the error is the system's text.
Result<EntryStat> stat_path(const std::filesystem::path& path, Follow follow);

}  // namespace vornix
