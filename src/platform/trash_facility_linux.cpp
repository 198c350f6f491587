// The Trash as the macOS file manager keeps it, on Linux: every item is renamed (never copied)
// into $HOME/.Trash when it lies on the home folder's file system, or into
// <mount point>/.Trashes/<uid> on any other one. A taken name gets a fresh one; nothing in the
// Trash is ever replaced or merged into.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/path_text.hpp"
#include "lib/process.hpp"
#include "platform/trash_facility.hpp"
#include "safety/home_dir.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t kNameMax = 255;
constexpr int kMaxAttempts = 100000;

// Closes on every path out.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(Fd&& o) noexcept : fd(o.fd) { o.fd = -1; }
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) {
      reset();
      fd = o.fd;
      o.fd = -1;
    }
    return *this;
  }
  ~Fd() { reset(); }
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  bool ok() const { return fd >= 0; }
};

std::string failure(const fs::path& item, const std::string& why) {
  return "could not move " + path_text(item) + " to the Trash: " + why;
}

// Opens (creating when missing) one trash folder below `at`. A link in its place is refused.
Result<Fd> open_trash_folder(int at, const std::string& name, mode_t mode, const fs::path& shown, bool private_to_user) {
  bool created = false;
  if (::mkdirat(at, name.c_str(), mode) == 0) {
    created = true;
  } else if (errno != EEXIST) {
    return Err{"cannot create " + path_text(shown) + ": " + os_error_text(errno)};
  }
  Fd fd(::openat(at, name.c_str(), kDirFlags));
  if (!fd.ok()) return Err{"cannot open " + path_text(shown) + ": " + os_error_text(errno)};
  if (created && ::fchmod(fd.fd, mode) != 0) return Err{"cannot set up " + path_text(shown) + ": " + os_error_text(errno)};
  if (private_to_user) {
    struct stat st;
    if (::fstat(fd.fd, &st) != 0) return Err{"cannot inspect " + path_text(shown) + ": " + os_error_text(errno)};
    // Another user's folder in our place would receive our files.
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
      return Err{path_text(shown) + " is not a private folder of this user"};
  }
  return fd;
}

// The top folder of the file system that holds `dir` (walking up while the device stays).
fs::path mount_point_of(const fs::path& dir, dev_t dev) {
  fs::path cur = dir;
  for (;;) {
    const fs::path up = cur.parent_path();
    if (up.empty() || up == cur) return cur;
    struct stat st;
    if (::stat(up.c_str(), &st) != 0 || st.st_dev != dev) return cur;
    cur = up;
  }
}

// "name", then "name 2", "name 3"... with the extension kept at the end, within NAME_MAX.
std::string candidate_name(const std::string& name, int attempt) {
  if (attempt == 1) return name;
  std::string stem = name, ext;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0 && name.size() - dot <= 16) {
    stem = name.substr(0, dot);
    ext = name.substr(dot);
  }
  const std::string suffix = " " + std::to_string(attempt);
  std::size_t room = kNameMax > suffix.size() + ext.size() ? kNameMax - suffix.size() - ext.size() : 0;
  if (stem.size() > room) {
    // Cut on a character boundary where the name is text.
    while (room > 0 && (static_cast<unsigned char>(stem[room]) & 0xC0) == 0x80) --room;
    stem.resize(room);
  }
  return stem + suffix + ext;
}

Status trash_one(const fs::path& item, const fs::path& home, dev_t home_dev) {
  // The item is its folder plus its own last name; the name itself is never followed.
  fs::path trimmed = item;
  while (trimmed.has_relative_path() && trimmed.filename().empty()) trimmed = trimmed.parent_path();
  const std::string name = trimmed.filename().native();
  if (name.empty() || name == "." || name == "..") return Err{failure(item, "not an item that can be moved")};
  fs::path folder = trimmed.parent_path();
  if (folder.empty()) folder = ".";

  Fd parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent.ok()) return Err{failure(item, os_error_text(errno))};
  struct stat st;
  if (::fstatat(parent.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Err{failure(item, os_error_text(errno))};
  struct stat folder_st;
  if (::fstat(parent.fd, &folder_st) != 0) return Err{failure(item, os_error_text(errno))};

  Fd trash;
  if (folder_st.st_dev == home_dev) {
    Result<Fd> t = open_trash_folder(AT_FDCWD, (home / ".Trash").native(), 0700, home / ".Trash", false);
    if (!t) return Err{failure(item, t.error())};
    trash = std::move(*t);
  } else {
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr) return Err{failure(item, os_error_text(errno))};
    const fs::path mount = mount_point_of(real, folder_st.st_dev);
    std::free(real);
    // Shared by every user of the volume (sticky, not listable), as on a Mac.
    Result<Fd> shared = open_trash_folder(AT_FDCWD, (mount / ".Trashes").native(), 01333, mount / ".Trashes", false);
    if (!shared) return Err{failure(item, shared.error())};
    const std::string uid = std::to_string(::geteuid());
    Result<Fd> own = open_trash_folder(shared->fd, uid, 0700, mount / ".Trashes" / uid, true);
    if (!own) return Err{failure(item, own.error())};
    trash = std::move(*own);
  }

  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const std::string target = candidate_name(name, attempt);
    if (::renameat2(parent.fd, name.c_str(), trash.fd, target.c_str(), RENAME_NOREPLACE) == 0) return ok_status();
    const int err = errno;
    if (err == EEXIST) continue;
    if (err == EXDEV) return Err{failure(item, "it is not on the same volume as its Trash folder")};
    return Err{failure(item, os_error_text(err))};
  }
  return Err{failure(item, "no free name left in the Trash")};
}

}  // namespace

Status trash_items(const std::vector<fs::path>& items) {
  if (items.empty()) return ok_status();
  Result<fs::path> home = home_dir();
  if (!home) return Err{home.error()};
  struct stat home_st;
  if (::stat(home->c_str(), &home_st) != 0)
    return Err{"cannot find the home folder " + path_text(*home) + ": " + os_error_text(errno)};
  for (const fs::path& item : items) {
    Status s = trash_one(item, *home, home_st.st_dev);
    if (!s) return s;
  }
  return ok_status();
}

}  // namespace vornix
