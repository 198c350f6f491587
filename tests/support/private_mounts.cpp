/*
 * Wraps the Linux mount calls that tests use; each returns an errno-based reason when refused and
 * nothing on success. enter_private_mount_namespace unshares the mount namespace and marks every
 * mount private. TestMount remembers where it mounted, and on destruction it closes any FUSE
 * connection and then lazily detaches that mount.
 */
#include "support/private_mounts.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vornix::testing {

namespace fs = std::filesystem;

std::optional<std::string> enter_private_mount_namespace() {
  // The recursive MS_PRIVATE remount stops mounts made from now on from propagating to the parent
  // namespace through shared mounts.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("a mount namespace of our own is not allowed here (") + std::strerror(errno) + ")";
  return std::nullopt;
}

TestMount::~TestMount() {
  // A dead server's connection is closed first: that ends every wait on it.
  if (fuse_fd_ >= 0) ::close(fuse_fd_);
  // MNT_DETACH removes the mount even while it is busy, for example while a process is still
  // blocked inside the dead FUSE mount.
  if (!at_.empty()) ::umount2(at_.c_str(), MNT_DETACH);
}

std::optional<std::string> TestMount::bind(const fs::path& from, const fs::path& onto) {
  if (::mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) != 0)
    return std::string("a bind mount is not allowed here (") + std::strerror(errno) + ")";
  // at_ is set only after a successful mount, so a refused call leaves nothing for the destructor
  // to unmount.
  at_ = onto;
  return std::nullopt;
}

std::optional<std::string> TestMount::tmpfs(const fs::path& onto) {
  if (::mount("vornix-test", onto.c_str(), "tmpfs", 0, "mode=0700") != 0)
    return std::string("mounting a tmpfs is not allowed here (") + std::strerror(errno) + ")";
  at_ = onto;
  return std::nullopt;
}

std::optional<std::string> TestMount::dead_fuse(const fs::path& onto) {
  fuse_fd_ = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (fuse_fd_ < 0) return std::string("no /dev/fuse here (") + std::strerror(errno) + ")";
  // fd hands the kernel the open /dev/fuse connection, which is never served, and the user and
  // group ids are the caller's own.
  const std::string options = "fd=" + std::to_string(fuse_fd_) + ",rootmode=40000,user_id=" +
                              std::to_string(::geteuid()) + ",group_id=" + std::to_string(::getegid());
  if (::mount("vornix-dead", onto.c_str(), "fuse.vornix-dead", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    return std::string("mounting a FUSE file system is not allowed here (") + std::strerror(errno) + ")";
  at_ = onto;
  return std::nullopt;
}

}  // namespace vornix::testing
