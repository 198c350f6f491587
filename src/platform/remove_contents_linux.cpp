// An explicit stack of folders, each with the names still to remove; only the current folder is
// open. Going down opens the name with O_PATH | O_NOFOLLOW (no read permission needed, so a
// mode-0300 folder can be mended first), checks it is the object just read and on the same
// mount, then opens "." of it for listing; going up opens ".." and checks it is the folder
// recorded for that level, so a folder moved meanwhile stops the work instead of leading it
// elsewhere.
#include "platform/remove_contents.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/path_text.hpp"
#include "platform/entry_status.hpp"
#include "platform/list_names.hpp"
#include "platform/process.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

constexpr int kListFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kPathFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct Level {
  std::string name;  // its name in the level above
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::vector<std::string> left;  // names still to remove, taken from the back
};

class Emptier {
 public:
  Emptier(std::uint64_t mount, uid_t user) : mount_(mount), user_(user) {}

  Status run(int parent_fd, const std::string& name) {
    EntryStatus st;
    if (!entry_status_at(parent_fd, name.c_str(), st)) {
      if (errno == ENOENT) return ok_status();
      return Err{utf8_lossy(name) + ": " + os_error_text(errno)};
    }
    if (!S_ISDIR(st.mode)) return Err{utf8_lossy(name) + ": " + os_error_text(ENOTDIR)};
    cur_ = UniqueFd(::fcntl(parent_fd, F_DUPFD_CLOEXEC, 0));
    if (!cur_.ok()) return Err{os_error_text(errno)};
    if (!enter(name, st)) return Err{first_error_};

    while (!levels_.empty()) {
      Level& here = levels_.back();
      if (here.left.empty()) {
        if (levels_.size() == 1 || !leave()) break;
        continue;
      }
      const std::string child = std::move(here.left.back());
      here.left.pop_back();
      if (!entry_status_at(cur_.get(), child.c_str(), st)) {
        if (errno != ENOENT) note(child, os_error_text(errno));
        continue;
      }
      // A mount point (a file or a folder) is a place outside: left as it is, and reported.
      if (st.mount != mount_) {
        note(child, "another file system is mounted there");
        continue;
      }
      if (S_ISDIR(st.mode)) {
        enter(child, st);
        continue;
      }
      if (::unlinkat(cur_.get(), child.c_str(), 0) != 0 && errno != ENOENT) note(child, os_error_text(errno));
    }
    if (!first_error_.empty()) return Err{first_error_};
    return ok_status();
  }

 private:
  // The item's own name, and the top item it lies in when it is deeper: never the whole chain.
  void note(const std::string& name, const std::string& why) {
    if (!first_error_.empty()) return;
    first_error_ = utf8_lossy(name);
    if (levels_.size() > 1) first_error_ += " (in " + utf8_lossy(levels_[1].name) + ")";
    first_error_ += ": " + why;
  }

  // Makes the folder `name` of the current one the current one, listed; false (noted) when it
  // cannot be.
  bool enter(const std::string& name, const EntryStatus& listed) {
    UniqueFd handle(::openat(cur_.get(), name.c_str(), kPathFlags));
    EntryStatus st;
    if (!handle.ok() || !entry_status_at(handle.get(), "", st)) {
      if (errno == ENOENT) return false;
      note(name, os_error_text(errno));
      return false;
    }
    if (st.device != listed.device || st.inode != listed.inode || st.mount != mount_) {
      note(name, "it changed while the Trash was being emptied");
      return false;
    }
    // A folder of this user that it cannot list or change (trashed read-only, or 0300) is
    // given its owner's permissions, on this very object through its descriptor.
    if (st.owner == user_ && (st.mode & 0700) != 0700) {
      const std::string self = "/proc/self/fd/" + std::to_string(handle.get());
      (void)::chmod(self.c_str(), (st.mode & 07777) | 0700);
    }
    UniqueFd dir(::openat(handle.get(), ".", kListFlags));
    if (!dir.ok()) {
      note(name, os_error_text(errno));
      return false;
    }
    int error = 0;
    std::vector<std::string> names = list_names_at(dir.get(), error);
    if (error != 0) {
      note(name, os_error_text(error));
      return false;
    }
    levels_.push_back({name, st.device, st.inode, std::move(names)});
    cur_ = std::move(dir);
    return true;
  }

  // Goes back to the level above and removes the folder just emptied; false (noted) when the
  // folder above is no longer the one it came from.
  bool leave() {
    const Level done = std::move(levels_.back());
    levels_.pop_back();
    const Level& up = levels_.back();
    UniqueFd parent(::openat(cur_.get(), "..", kListFlags));
    EntryStatus st;
    if (!parent.ok() || !entry_status_at(parent.get(), "", st) || st.device != up.device || st.inode != up.inode) {
      note(done.name, "it was moved while the Trash was being emptied");
      return false;
    }
    cur_ = std::move(parent);
    if (::unlinkat(cur_.get(), done.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
      note(done.name, os_error_text(errno));
    return true;
  }

  std::uint64_t mount_;
  uid_t user_;
  std::string first_error_;
  std::vector<Level> levels_;
  UniqueFd cur_;
};

}  // namespace

Status remove_contents(int parent_fd, const std::string& name) {
  EntryStatus parent;
  if (!entry_status_at(parent_fd, "", parent)) return Err{os_error_text(errno)};
  return Emptier(parent.mount, ::geteuid()).run(parent_fd, name);
}

}  // namespace vornix
