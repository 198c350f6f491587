// The user's Trash folders on Linux, and emptying one of them by descriptor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "lib/path_text.hpp"
#include "lib/process.hpp"
#include "lib/try.hpp"
#include "platform/bounded_read.hpp"
#include "platform/list_names.hpp"
#include "platform/trash_folders.hpp"
#include "platform/unique_fd.hpp"
#include "platform/home_dir.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// A machine full of containers lists thousands of mounts; a table over this is not read.
constexpr ReadLimits kMountTableLimits{std::uint64_t{16} << 20, LastLink::follow, SizeKind::kernel};

// A folder of this user, not a link: the only kind of Trash folder we read or empty.
std::optional<struct stat> own_folder(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
  return st;
}

std::string decode_mount_field(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view oct = field.substr(i + 1, 3);
      if (oct.size() == 3 && oct.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>(((oct[0] - '0') << 6) | ((oct[1] - '0') << 3) | (oct[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::string volume_name(const fs::path& mount) {
  const std::string last = mount.filename().native();
  return utf8_lossy(last.empty() ? mount.native() : last);
}

struct Remover {
  dev_t device;
  std::string first_error;

  void note(const fs::path& p, int err) {
    if (first_error.empty()) first_error = path_text(p) + ": " + os_error_text(err);
  }

  // Removes everything inside the open folder `fd` (shown as `shown`).
  void clear(int fd, const fs::path& shown, int depth) {
    int error = 0;
    const std::vector<std::string> names = list_names_at(fd, error);
    if (error != 0) return note(shown, error);
    for (const std::string& name : names) remove_entry(fd, name, shown / name, depth);
  }

  void remove_entry(int parent, const std::string& name, const fs::path& shown, int depth) {
    struct stat st;
    if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) note(shown, errno);
      return;
    }
    if (S_ISDIR(st.st_mode)) {
      // Another file system mounted inside the Trash is not ours to empty.
      if (st.st_dev != device) return note(shown, EXDEV);
      if (depth > 4096) return note(shown, ELOOP);
      UniqueFd child(::openat(parent, name.c_str(), kDirFlags));
      if (!child.ok()) return note(shown, errno);
      struct stat cst;
      if (::fstat(child.get(), &cst) != 0 || cst.st_ino != st.st_ino || cst.st_dev != st.st_dev)
        return note(shown, ESTALE);
      // A folder trashed read-only is still the user's to empty.
      if (cst.st_uid == ::geteuid() && (cst.st_mode & 0700) != 0700) ::fchmod(child.get(), (cst.st_mode & 07777) | 0700);
      clear(child.get(), shown, depth + 1);
      child.reset();
      if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) note(shown, errno);
      return;
    }
    if (::unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) note(shown, errno);
  }
};

}  // namespace

std::vector<fs::path> mount_points_in(std::string_view mountinfo) {
  std::vector<fs::path> out;
  std::size_t pos = 0;
  while (pos < mountinfo.size()) {
    std::size_t end = mountinfo.find('\n', pos);
    if (end == std::string_view::npos) end = mountinfo.size();
    const std::string_view line = mountinfo.substr(pos, end - pos);
    pos = end + 1;
    // Fields: id, parent id, major:minor, root, mount point, ...
    std::size_t start = 0;
    int field = 0;
    while (field < 4 && start < line.size()) {
      const std::size_t sp = line.find(' ', start);
      if (sp == std::string_view::npos) {
        start = line.size();
        break;
      }
      start = sp + 1;
      ++field;
    }
    if (field < 4 || start >= line.size()) continue;
    const std::size_t sp = line.find(' ', start);
    const std::string mount = decode_mount_field(line.substr(start, sp == std::string_view::npos ? line.size() - start : sp - start));
    if (!mount.empty() && mount[0] == '/') out.emplace_back(mount);
  }
  return out;
}

Result<fs::path> home_trash_dir() {
  // An absolute XDG_DATA_HOME moves the user's data folder, and the desktop's Trash with it.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
    return fs::path(data) / "Trash";
  fs::path home = TRY(home_dir());
  return home / ".local" / "share" / "Trash";
}

Result<std::vector<TrashFolder>> user_trash_folders() {
  fs::path home = TRY(home_trash_dir());
  std::vector<TrashFolder> out;
  out.push_back({home, home / "files", ""});
  std::set<std::pair<dev_t, ino_t>> seen;
  struct stat st;
  if (::stat(home.c_str(), &st) == 0) seen.insert({st.st_dev, st.st_ino});

  const std::string uid = std::to_string(::geteuid());
  const Result<std::string> table = read_bounded("/proc/self/mountinfo", kMountTableLimits);
  for (const fs::path& mount : mount_points_in(table ? *table : std::string())) {
    std::vector<fs::path> candidates;
    struct stat shared;
    const fs::path dot_trash = mount / ".Trash";
    if (::lstat(dot_trash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX))
      candidates.push_back(dot_trash / uid);
    candidates.push_back(mount / (".Trash-" + uid));
    for (const fs::path& c : candidates) {
      const auto own = own_folder(c);
      if (!own || !seen.insert({own->st_dev, own->st_ino}).second) continue;
      out.push_back({c, c / "files", volume_name(mount)});
    }
  }
  return out;
}

Status empty_trash_folder(const TrashFolder& folder) {
  UniqueFd dir(::open(folder.dir.c_str(), kDirFlags));
  if (!dir.ok()) {
    if (errno == ENOENT) return ok_status();
    return Err{path_text(folder.dir) + ": " + os_error_text(errno)};
  }
  struct stat st;
  if (::fstat(dir.get(), &st) != 0) return Err{path_text(folder.dir) + ": " + os_error_text(errno)};
  if (st.st_uid != ::geteuid()) return Err{path_text(folder.dir) + " does not belong to this user"};
  Remover r{st.st_dev, {}};
  for (const char* sub : {"files", "info"}) {
    UniqueFd fd(::openat(dir.get(), sub, kDirFlags));
    if (!fd.ok()) {
      if (errno != ENOENT) r.note(folder.dir / sub, errno);
      continue;
    }
    struct stat sst;
    if (::fstat(fd.get(), &sst) != 0 || sst.st_dev != st.st_dev) {
      r.note(folder.dir / sub, EXDEV);
      continue;
    }
    r.clear(fd.get(), folder.dir / sub, 0);
  }
  if (::unlinkat(dir.get(), "directorysizes", 0) != 0 && errno != ENOENT) r.note(folder.dir / "directorysizes", errno);
  if (!r.first_error.empty()) return Err{r.first_error};
  return ok_status();
}

}  // namespace vornix
