/*
 * Opens the file without following a final link and without blocking. It checks through that same
 * descriptor that the file is a regular file no larger than the cap, then reads it whole.
 */
#include "platform/small_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "lib/process.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

Result<std::string> read_small_file(const std::filesystem::path& path, std::size_t cap) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
  if (!fd.ok()) return Err{os_error_text(errno)};
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Err{os_error_text(errno)};
  if (!S_ISREG(st.st_mode)) return Err{"not a regular file"};
  if (static_cast<std::uint64_t>(st.st_size) > cap) return Err{"too large"};
  // The buffer has one byte more than the reported size. If size and cap are both 100 and the file
  // has grown, 101 bytes are read and the check after the loop refuses them.
  std::string out(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Err{os_error_text(errno)};
    // This is the usual exit: a file of exactly its reported size leaves the extra byte unread and
    // reaches end of file here.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > cap) return Err{"too large"};
  out.resize(got);
  return out;
}

}  // namespace vornix
