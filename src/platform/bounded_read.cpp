#include "platform/bounded_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/path_text.hpp"
#include "platform/process.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

std::string why(const char* name, const std::string& reason) { return path_text(name) + ": " + reason; }

std::string kind_text(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISLNK(mode)) return "a link";
  return "not a regular file";
}

}  // namespace

Result<std::string> read_bounded_at(int dir_fd, const char* name, ReadLimits limits) {
  const bool follow = limits.last_link == LastLink::follow;
  // A look before opening: opening some devices has effects of its own, so they are never
  // opened in the usual case. The descriptor's own fstat below is what decides.
  struct stat before {};
  if (::fstatat(dir_fd, name, &before, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return Err{why(name, os_error_text(errno))};
  if (!S_ISREG(before.st_mode)) return Err{why(name, "is " + kind_text(before.st_mode))};

  // O_NONBLOCK: a pipe put in the file's place since the look opens without waiting for a writer.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
  UniqueFd fd(::openat(dir_fd, name, flags));
  if (!fd.ok()) return Err{why(name, errno == ELOOP && !follow ? "is a link" : os_error_text(errno))};
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Err{why(name, os_error_text(errno))};
  if (!S_ISREG(st.st_mode)) return Err{why(name, "is " + kind_text(st.st_mode))};
  if (st.st_dev != before.st_dev || st.st_ino != before.st_ino) return Err{why(name, "changed while opened")};
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (size > limits.cap) return Err{why(name, "is larger than " + std::to_string(limits.cap) + " bytes")};

  // One byte past what we expect shows a file that grew (or a kernel text over the cap).
  const std::uint64_t want = (limits.size_kind == SizeKind::exact ? size : limits.cap) + 1;
  std::string out;
  out.resize(static_cast<std::size_t>(limits.size_kind == SizeKind::exact ? want : std::min<std::uint64_t>(want, 4096)));
  std::uint64_t got = 0;
  while (got < want) {
    if (got == out.size()) out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(want, out.size() * 2)));
    const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Err{why(name, os_error_text(errno))};
    }
    if (n == 0) break;
    got += static_cast<std::uint64_t>(n);
  }
  out.resize(static_cast<std::size_t>(got));
  if (limits.size_kind == SizeKind::kernel) {
    if (got > limits.cap) return Err{why(name, "is larger than " + std::to_string(limits.cap) + " bytes")};
  } else if (got != size) {
    return Err{why(name, "changed while read")};
  }
  return out;
}

Result<std::string> read_bounded(const std::filesystem::path& path, ReadLimits limits) {
  return read_bounded_at(AT_FDCWD, path.c_str(), limits);
}

}  // namespace vornix
