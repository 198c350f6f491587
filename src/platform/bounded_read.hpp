#pragma once
// Reading a file that someone else may have placed: a property list in an application, a game
// manifest, a Trash record, a kernel text. Whatever stands at the name, the read ends promptly
// and small: a link is refused where the name is ours to judge, a pipe, device, socket or folder
// counts as absent (never opened blocking), and a file over the cap is refused, never read whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.hpp"

namespace vornix {

// Enough for any property list, manifest or record we read; a larger one is not what we expect.
inline constexpr std::uint64_t kReadCap = std::uint64_t{8} << 20;
// /proc and /sys texts are a few lines; the mount table of a busy machine is the largest.
inline constexpr std::uint64_t kKernelTextCap = std::uint64_t{1} << 20;

enum class LastLink {
  refuse,  // the last name is judged as it stands: a link there is refused
  follow,  // the last name is the system's own (e.g. /etc/os-release): a link is followed
};

enum class SizeKind {
  exact,   // the file's length is its content: reads stop at it, and growth is refused
  kernel,  // /proc and /sys report a length of 0 or a page: read to the end, up to the cap
};

struct ReadLimits {
  std::uint64_t cap = kReadCap;
  LastLink last_link = LastLink::refuse;
  SizeKind size_kind = SizeKind::exact;
};

// The limits of a /proc or /sys text: links followed (the kernel's own), read to the end.
inline constexpr ReadLimits kKernelText{kKernelTextCap, LastLink::follow, SizeKind::kernel};

// The whole content of the regular file at `path`, or why not: missing, a link, not a regular
// file, over the cap, changed while read, or an I/O error.
Result<std::string> read_bounded(const std::filesystem::path& path, ReadLimits limits = {});

// The same for the entry `name` of the open folder `dir_fd` (AT_FDCWD for the working folder).
Result<std::string> read_bounded_at(int dir_fd, const char* name, ReadLimits limits = {});

}  // namespace vornix
