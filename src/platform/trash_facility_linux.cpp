// The freedesktop.org Trash: info/NAME.trashinfo is claimed with O_EXCL first, then the item is
// renamed to files/NAME with RENAME_NOREPLACE, relative to the open folders on both sides, so
// no name is looked up again and nothing in the Trash is ever replaced or merged into.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/try.hpp"
#include "platform/bounded_read.hpp"
#include "platform/open_beneath.hpp"
#include "platform/process.hpp"
#include "platform/rename_noreplace.hpp"
#include "platform/trash_facility.hpp"
#include "platform/trash_folders.hpp"
#include "platform/trash_info.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t kNameMax = 255;
constexpr std::string_view kInfoSuffix = ".trashinfo";
constexpr int kMaxAttempts = 100000;

std::string failure(const fs::path& item, const std::string& why) {
  return "could not move " + path_text(item) + " to the Trash: " + why;
}

// Opens (creating when missing, mode 0700) the folder `name` below `at`; a link in its place is
// refused. `private_to_user`: it must belong to this user and be writable by no one else, or
// another user's folder would receive our files (a readable one, as some tools make, is fine).
Result<UniqueFd> open_or_make(int at, const std::string& name, const fs::path& shown, bool private_to_user) {
  if (::mkdirat(at, name.c_str(), 0700) != 0 && errno != EEXIST)
    return Err{"cannot create " + path_text(shown) + ": " + os_error_text(errno)};
  UniqueFd fd(::openat(at, name.c_str(), kDirFlags));
  if (!fd.ok()) return Err{"cannot open " + path_text(shown) + ": " + os_error_text(errno)};
  if (private_to_user) {
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return Err{"cannot inspect " + path_text(shown) + ": " + os_error_text(errno)};
    if (st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
      return Err{path_text(shown) + " is not a private folder of this user"};
  }
  return fd;
}

// Creates every missing folder of an absolute path (0700, as the data folders should be) and
// opens the last one; links on the way are the user's own arrangement and are followed.
Result<UniqueFd> make_folders(const fs::path& dir) {
  fs::path cur = "/";
  for (const auto& c : dir.relative_path()) {
    cur /= c;
    if (::mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST)
      return Err{"cannot create " + path_text(cur) + ": " + os_error_text(errno)};
  }
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return Err{"cannot open " + path_text(dir) + ": " + os_error_text(errno)};
  return fd;
}

struct OpenTrash {
  UniqueFd files, info;
  fs::path dir;
  fs::path topdir;  // empty for the home Trash: its paths are recorded whole
  dev_t device = 0;
};

Result<OpenTrash> finish_trash(UniqueFd trash, const fs::path& dir, fs::path topdir) {
  OpenTrash t;
  UniqueFd files = TRY(open_or_make(trash.get(), "files", dir / "files", true));
  UniqueFd info = TRY(open_or_make(trash.get(), "info", dir / "info", true));
  struct stat st;
  if (::fstat(files.get(), &st) != 0) return Err{"cannot inspect " + path_text(dir) + ": " + os_error_text(errno)};
  t.files = std::move(files);
  t.info = std::move(info);
  t.dir = dir;
  t.topdir = std::move(topdir);
  t.device = st.st_dev;
  return t;
}

Result<OpenTrash> open_home_trash() {
  fs::path dir = TRY(home_trash_dir());
  UniqueFd parent = TRY(make_folders(dir.parent_path()));
  UniqueFd trash = TRY(open_or_make(parent.get(), dir.filename().native(), dir, true));
  return finish_trash(std::move(trash), dir, {});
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

// $topdir/.Trash/$uid when $topdir/.Trash is a sticky folder and not a link, else
// $topdir/.Trash-$uid.
Result<OpenTrash> open_volume_trash(const fs::path& topdir) {
  UniqueFd top(::open(topdir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top.ok()) return Err{"cannot open " + path_text(topdir) + ": " + os_error_text(errno)};
  const std::string uid = std::to_string(::geteuid());
  struct stat st;
  if (::fstatat(top.get(), ".Trash", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    UniqueFd shared(::openat(top.get(), ".Trash", kDirFlags));
    if (shared.ok()) {
      Result<UniqueFd> own = open_or_make(shared.get(), uid, topdir / ".Trash" / uid, true);
      if (own) return finish_trash(std::move(*own), topdir / ".Trash" / uid, topdir);
    }
  }
  const std::string name = ".Trash-" + uid;
  UniqueFd own = TRY(open_or_make(top.get(), name, topdir / name, true));
  return finish_trash(std::move(own), topdir / name, topdir);
}

Result<OpenTrash> trash_for(dev_t item_dev, const fs::path& original) {
  Result<OpenTrash> home = open_home_trash();
  if (home && home->device == item_dev) return home;
  const fs::path topdir = mount_point_of(original.parent_path(), item_dev);
  Result<fs::path> home_dir = home_trash_dir();
  struct stat home_st;
  // The item is on the home Trash's own file system, whose Trash could not be used.
  if (!home && home_dir && ::stat(home_dir->parent_path().c_str(), &home_st) == 0 && home_st.st_dev == item_dev)
    return Err{home.error()};
  OpenTrash volume = TRY(open_volume_trash(topdir));
  if (volume.device != item_dev) return Err{"it is not on the same volume as its Trash folder"};
  return volume;
}

// "name", then "name 2", "name 3"... with the extension kept at the end, short enough that
// "NAME.trashinfo" still fits the name limit.
std::string candidate_name(const std::string& name, int attempt) {
  const std::size_t limit = kNameMax - kInfoSuffix.size();
  std::string stem = name, ext;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0 && name.size() - dot <= 16) {
    stem = name.substr(0, dot);
    ext = name.substr(dot);
  }
  const std::string suffix = attempt == 1 ? "" : " " + std::to_string(attempt);
  std::size_t room = limit > suffix.size() + ext.size() ? limit - suffix.size() - ext.size() : 0;
  if (stem.size() > room) {
    // Cut on a character boundary where the name is text.
    while (room > 0 && (static_cast<unsigned char>(stem[room]) & 0xC0) == 0x80) --room;
    stem.resize(room);
  }
  return stem + suffix + ext;
}

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string trash_info_path_value(std::string_view path) { return percent_encode_path(path); }

std::string trash_info_text(std::string_view path_value, std::time_t deleted_at) {
  struct tm local {};
  ::localtime_r(&deleted_at, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  return "[Trash Info]\nPath=" + std::string(path_value) + "\nDeletionDate=" + date + "\n";
}

Result<TrashedEntry> trash_entry(int parent_fd, const std::string& name, const fs::path& original) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return Err{failure(original, "not an item that can be moved")};
  if (!original.is_absolute()) return Err{failure(original, "its place is not an absolute path")};
  struct stat st;
  if (::fstatat(parent_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return Err{failure(original, os_error_text(errno))};

  Result<OpenTrash> trash = trash_for(st.st_dev, original);
  if (!trash) return Err{failure(original, trash.error())};
  // The Trash itself, and what already lies in it, stay where they are.
  struct stat dir_st {}, parent_st {}, files_st {}, info_st {};
  const bool is_trash = ::stat(trash->dir.c_str(), &dir_st) == 0 && dir_st.st_ino == st.st_ino && dir_st.st_dev == st.st_dev;
  const bool in_trash = ::fstat(parent_fd, &parent_st) == 0 && ::fstat(trash->files.get(), &files_st) == 0 &&
                        ::fstat(trash->info.get(), &info_st) == 0 &&
                        ((parent_st.st_ino == files_st.st_ino && parent_st.st_dev == files_st.st_dev) ||
                         (parent_st.st_ino == info_st.st_ino && parent_st.st_dev == info_st.st_dev) ||
                         (parent_st.st_ino == dir_st.st_ino && parent_st.st_dev == dir_st.st_dev));
  if (is_trash || in_trash) return Err{failure(original, "it is already in the Trash")};

  const fs::path recorded = trash->topdir.empty() ? original : original.lexically_relative(trash->topdir);
  const std::string info = trash_info_text(
      trash_info_path_value(recorded.empty() || recorded.native().rfind("..", 0) == 0 ? original.native()
                                                                                        : recorded.native()),
      std::time(nullptr));

  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const std::string target = candidate_name(name, attempt);
    const std::string info_name = target + std::string(kInfoSuffix);
    UniqueFd claim(::openat(trash->info.get(), info_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0600));
    if (!claim.ok()) {
      if (errno == EEXIST) continue;
      return Err{failure(original, "cannot write in " + path_text(trash->dir / "info") + ": " + os_error_text(errno))};
    }
    if (!write_all(claim.get(), info) || ::fsync(claim.get()) != 0) {
      const int err = errno;
      ::unlinkat(trash->info.get(), info_name.c_str(), 0);
      return Err{failure(original, "cannot write in " + path_text(trash->dir / "info") + ": " + os_error_text(err))};
    }
    claim.reset();
    const int err = rename_noreplace_at(parent_fd, name, trash->files.get(), target, S_ISDIR(st.st_mode));
    if (err == 0) {
      TrashedEntry e;
      e.original = original;
      e.in_trash = trash->dir / "files" / target;
      e.info = trash->dir / "info" / info_name;
      e.device = static_cast<std::uint64_t>(st.st_dev);
      e.inode = static_cast<std::uint64_t>(st.st_ino);
      struct stat moved;
      if (::fstatat(trash->files.get(), target.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0)
        e.changed_ns = static_cast<std::uint64_t>(moved.st_ctim.tv_sec) * 1000000000u +
                       static_cast<std::uint64_t>(moved.st_ctim.tv_nsec);
      return e;
    }
    ::unlinkat(trash->info.get(), info_name.c_str(), 0);
    // A file without its description (left by another program) holds that name.
    if (err == EEXIST || err == ENOTEMPTY) continue;
    if (err == EXDEV) return Err{failure(original, "it is not on the same volume as its Trash folder")};
    return Err{failure(original, os_error_text(err))};
  }
  return Err{failure(original, "no free name left in the Trash")};
}

std::optional<fs::path> trash_info_place(std::string_view text, const fs::path& topdir) {
  const std::optional<TrashInfo> info = parse_trash_info(text);
  if (!info) return std::nullopt;
  if (info->path[0] == '/') return fs::path(info->path);
  if (topdir.empty() || !topdir.is_absolute()) return std::nullopt;
  return topdir / info->path;
}

namespace {

// A folder of the Trash, opened without following a link in its place, and this user's.
Result<UniqueFd> open_trash_part(int at, const char* name, const fs::path& shown) {
  UniqueFd fd(::openat(at, name, kDirFlags));
  struct stat st;
  if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid())
    return Err{"Refused: not a Trash folder of this user: " + path_text(shown)};
  return fd;
}

}  // namespace

Result<TrashedItem> open_trashed_item(const fs::path& trash_dir, const fs::path& topdir, const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return Err{"Refused: not an item of the Trash: " + path_text(name)};
  TrashedItem item;
  UniqueFd dir = TRY(open_trash_part(AT_FDCWD, trash_dir.c_str(), trash_dir));
  item.files = TRY(open_trash_part(dir.get(), "files", trash_dir / "files"));
  item.info = TRY(open_trash_part(dir.get(), "info", trash_dir / "info"));
  struct stat st;
  if (::fstatat(item.files.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Err{"it is no longer in the Trash"};
  item.name = name;
  item.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), st.st_mode};
  item.changed_ns =
      static_cast<std::uint64_t>(st.st_ctim.tv_sec) * 1000000000u + static_cast<std::uint64_t>(st.st_ctim.tv_nsec);
  const std::string info_name = name + std::string(kInfoSuffix);
  const Result<std::string> text = read_bounded_at(item.info.get(), info_name.c_str(), {kTrashInfoMaxBytes});
  if (!text)
    return Err{"Refused: its description in the Trash is missing or not a small regular file: " +
               path_text(trash_dir / "info" / info_name)};
  std::optional<fs::path> place = trash_info_place(*text, topdir);
  if (!place) return Err{"Refused: its description in the Trash names no place to return to"};
  item.original = std::move(*place);
  return item;
}

Status put_back_item(const TrashedItem& item, int to_dir_fd, const std::string& to_name) {
  const int err = rename_noreplace_at(item.files.get(), item.name, to_dir_fd, to_name, S_ISDIR(item.identity.mode));
  if (err == EEXIST || err == ENOTEMPTY) return Err{"something else now lies at its place"};
  if (err == EXDEV) return Err{"its folder is now on another volume"};
  if (err != 0) return Err{os_error_text(err)};
  // What arrived must be the item that was checked; anything else swapped in meanwhile goes
  // back where it came from.
  Result<EntryIdentity> now = entry_identity(to_dir_fd, to_name);
  if (!now || !now->same_object(item.identity)) {
    rename_noreplace_at(to_dir_fd, to_name, item.files.get(), item.name, now && S_ISDIR(now->mode));
    return Err{"it is no longer in the Trash"};
  }
  ::unlinkat(item.info.get(), (item.name + std::string(kInfoSuffix)).c_str(), 0);
  return ok_status();
}

}  // namespace vornix
