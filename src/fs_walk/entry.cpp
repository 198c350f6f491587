/*
 * Turns listing types and stat results into the walk's EntryKind and EntryStat, with the allocated
 * size taken from the block count.
 */
#include "fs_walk/entry.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <limits>

#include "platform/process.hpp"

namespace vornix {
namespace {

EntryStat from_stat(const struct stat& st) {
  return EntryStat{kind_of_mode(st.st_mode), allocated_bytes(static_cast<std::uint64_t>(st.st_blocks)),
                   static_cast<std::uint64_t>(st.st_size)};
}

}  // namespace

EntryKind kind_of_listing_type(unsigned char type) {
  switch (type) {
    case DT_REG: return EntryKind::file;
    case DT_DIR: return EntryKind::dir;
    case DT_LNK: return EntryKind::link;
    // Kept apart from other, so the size walk stats such entries to learn their kind.
    case DT_UNKNOWN: return EntryKind::unknown;
    default: return EntryKind::other;
  }
}

EntryKind kind_of_mode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::file;
  if (S_ISDIR(mode)) return EntryKind::dir;
  if (S_ISLNK(mode)) return EntryKind::link;
  return EntryKind::other;
}

std::uint64_t allocated_bytes(std::uint64_t blocks) {
  // 2^55 blocks of 512 bytes is 2^64 bytes: the first count that no longer fits.
  constexpr std::uint64_t kFirstOverflow = std::uint64_t{1} << 55;
  if (blocks >= kFirstOverflow) return std::numeric_limits<std::uint64_t>::max();
  // Counts 512-byte blocks: 8 blocks give 4096 bytes, whatever the apparent size.
  return blocks * 512;
}

bool stat_at(int dir_fd, const char* name, EntryStat& out) {
  struct stat st;
  // Follow::no, so a link is reported as a link, not as its target.
  if (file_status_at(dir_fd, name, Follow::no, st) != 0) return false;
  out = from_stat(st);
  return true;
}

Result<EntryStat> stat_path(const std::filesystem::path& path, Follow follow) {
  struct stat st;
  // The failing errno value is turned into text for the caller.
  if (const int err = file_status(path, follow, st); err != 0) return Err{os_error_text(err)};
  return from_stat(st);
}

}  // namespace vornix
