/*
 * Replaces an installed program in four steps: it writes the new bytes to a hidden temporary file
 * beside it, copies the old mode bits, syncs, then renames the file over the target and syncs the
 * folder. Any failure before the rename removes the temporary file, and every error message begins
 * with the same prefix.
 */
#include "platform/install_executable.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin forever.
    if (n <= 0) return false;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

Status install_executable(const std::filesystem::path& target, std::string_view content) {
  const std::string failed = "Could not install the update: ";
  struct stat old {};
  // The installed program itself must be a regular file; a link would be replaced, not followed.
  if (::lstat(target.c_str(), &old) != 0) return Err{failed + target.string() + ": " + os_error_text(errno)};
  if (!S_ISREG(old.st_mode)) return Err{failed + target.string() + " is not a regular file."};

  // The temporary name sits in the same folder, so rename replaces the target in one step on the
  // same file system; mkostemp fills in the six X's.
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".update-XXXXXX")).string();
  UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (!fd) return Err{failed + "cannot write beside " + target.string() + ": " + os_error_text(errno)};
  const auto abandon = [&](const std::string& why) {
    fd.reset();
    ::unlink(temp.c_str());
    return Status(Err{failed + why});
  };
  if (!write_all(fd.get(), content)) return abandon("writing the new program failed: " + os_error_text(errno));
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits of the old file and
  // drops its type bits.
  if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
    return abandon("setting its permissions failed: " + os_error_text(errno));
  if (::fsync(fd.get()) != 0) return abandon("flushing the new program failed: " + os_error_text(errno));
  if (::close(fd.release()) != 0) {
    ::unlink(temp.c_str());
    return Err{failed + "flushing the new program failed: " + os_error_text(errno)};
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // errno is saved before unlink can overwrite it.
    const int err = errno;
    ::unlink(temp.c_str());
    return Err{failed + "replacing " + target.string() + " failed: " + os_error_text(err)};
  }
  // The rename itself reaches the disk with the folder.
  if (const UniqueFd dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir)
    ::fsync(dir.get());
  return ok_status();
}

}  // namespace vornix
