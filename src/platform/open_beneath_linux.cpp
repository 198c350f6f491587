// openat2 with RESOLVE_NO_SYMLINKS, and RESOLVE_BENEATH below the root; where the kernel lacks
// openat2 (before 5.6, or filtered by a sandbox), the same walk one component at a time with
// O_NOFOLLOW.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/path_text.hpp"
#include "platform/open_beneath.hpp"
#include "platform/process.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// Every step of the component-by-component fallback opens with these flags: O_NOFOLLOW turns a
// link met as a component into an ELOOP failure instead of following it, and O_DIRECTORY refuses
// anything that is not a folder.
constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Lets open_folder_beneath trust its lexical checks: with "." , ".." and empty components refused,
// the prefix test and lexically_relative name the same folders the walk then opens, whereas
// "/a/../b" would otherwise pass as lying below "/a".
bool plain_components(const fs::path& p) {
  for (const auto& c : p.relative_path())
    if (c.native() == "." || c.native() == ".." || c.native().empty()) return false;
  return true;
}

// RESOLVE_NO_SYMLINKS covers every component including the last, so O_NOFOLLOW is not needed here;
// an empty `rel` opens "." and gives a fresh descriptor for `at` itself. Failure returns -1 with
// openat2's errno.
int openat2_no_links(int at, const fs::path& rel, std::uint64_t resolve) {
  struct open_how how {};
  how.flags = static_cast<std::uint64_t>(O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  how.resolve = resolve | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const char* name = rel.empty() ? "." : rel.c_str();
  for (;;) {
    const long fd = ::syscall(SYS_openat2, at, name, &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    // A rename elsewhere on the system can make the kernel ask for a retry.
    if (errno != EAGAIN && errno != EINTR) return -1;
  }
}

// One component at a time, each opened relative to the last without following a link.
int walk_no_links(int at, const fs::path& rel) {
  // The walk starts from a duplicate, so the caller's `at` is never closed or returned, and an
  // empty `rel` yields a new descriptor for the same folder.
  UniqueFd cur(::fcntl(at, F_DUPFD_CLOEXEC, 0));
  if (!cur.ok()) return -1;
  for (const auto& c : rel) {
    // A trailing separator gives an empty last element, which names no folder to open.
    if (c.native().empty()) continue;
    UniqueFd next(::openat(cur.get(), c.c_str(), kDirFlags));
    if (!next.ok()) return -1;
    // Once the next folder is open, only its descriptor is held; the one it was opened from is let
    // go.
    cur = std::move(next);
  }
  return cur.release();
}

int open_no_links(int at, const fs::path& rel, std::uint64_t resolve) {
  const int fd = openat2_no_links(at, rel, resolve);
  // ENOSYS (no such call), EPERM (a filter refusing it) and E2BIG (an open_how size the kernel
  // does not know) mean openat2 could not be used at all; any other error, such as ELOOP from a
  // link, is final and is not retried by the walk.
  if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != E2BIG)) return fd;
  return walk_no_links(at, rel);
}

std::string failure(const fs::path& p, int err) { return "cannot open " + path_text(p) + ": " + os_error_text(err); }

}  // namespace

Result<UniqueFd> open_folder_beneath(const fs::path& root, const fs::path& folder) {
  if (!root.is_absolute() || !folder.is_absolute() || !plain_components(root) || !plain_components(folder) ||
      !path_starts_with(folder, root))
    return Err{failure(folder, EINVAL)};
  // The root's own components are resolved from "/" too, so a link anywhere above `folder` fails
  // the call.
  UniqueFd top(::open("/", kDirFlags));
  if (!top.ok()) return Err{failure("/", errno)};
  UniqueFd base(open_no_links(top.get(), root.relative_path(), 0));
  if (!base.ok()) return Err{failure(root, errno)};
  const fs::path rel = folder.lexically_relative(root);
  // When `folder` equals `root`, lexically_relative gives ".", and the root's descriptor is the
  // answer.
  if (rel.empty() || rel == ".") return base;
  // RESOLVE_BENEATH also keeps the kernel's walk inside `base`, on top of the lexical check
  // already done.
  UniqueFd dir(open_no_links(base.get(), rel, RESOLVE_BENEATH));
  if (!dir.ok()) return Err{failure(folder, errno)};
  return dir;
}

Result<EntryIdentity> entry_identity(int dir_fd, const std::string& name) {
  struct stat st;
  // AT_SYMLINK_NOFOLLOW makes a link report its own device, inode and mode, not its target's.
  if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Err{os_error_text(errno)};
  return EntryIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), st.st_mode};
}

Result<EntryIdentity> path_identity(const fs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return Err{os_error_text(errno)};
  return EntryIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), st.st_mode};
}

}  // namespace vornix
