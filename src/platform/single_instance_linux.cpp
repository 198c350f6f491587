/*
 * Keeps one running instance per user through a Unix socket. claim_instance holds an flock on a
 * lock file beside the socket, first tries to hand a reopen request to a listener, and binds and
 * listens itself only when nobody is listening. The exchange is a fixed request line answered by a
 * fixed reply. Each side checks with SO_PEERCRED that the peer has this process's effective user,
 * and it gives up after a two-second wait for data. accept_reopen_request serves the listening
 * side, and release_instance closes it and removes the socket file so that the next launch can
 * bind.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/try.hpp"
#include "platform/app_data.hpp"
#include "platform/single_instance.hpp"

namespace vornix {
namespace {

// Sent without the terminating NUL, so every size below is sizeof minus one.
constexpr char kRequest[] = "reopen\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kWaitMs = 2000;

// A fixed-size message with a deadline; false on timeout, error or early end.
bool read_exact(int fd, char* buf, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    pollfd p{fd, POLLIN, 0};
    // The two-second limit applies to each wait for data, not to the whole message; a timeout or a
    // poll error ends the read as a failure.
    if (::poll(&p, 1, kWaitMs) <= 0) return false;
    const ssize_t r = ::read(fd, buf + got, n - got);
    if (r <= 0) {
      if (r < 0 && errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(r);
  }
  return true;
}

bool write_all(int fd, const char* buf, std::size_t n) {
  while (n > 0) {
    // MSG_NOSIGNAL keeps a peer that has already closed from raising SIGPIPE; send fails with
    // EPIPE instead.
    const ssize_t w = ::send(fd, buf, n, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    buf += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool same_user(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == ::geteuid();
}

Result<sockaddr_un> address_of(const std::filesystem::path& p) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string s = p.string();
  // sun_path must also hold the terminating NUL, so a path exactly as long as the array is
  // refused.
  if (s.size() >= sizeof addr.sun_path) return Err{"The instance socket path is too long: " + s};
  std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
  return addr;
}

// 1: a running instance took the request; 0: nobody listens; -1: someone answered wrongly.
int try_reopen(const sockaddr_un& addr) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  int outcome = 0;
  // When nobody listens, connect fails (for example on a socket file left from an ended run), and
  // the result stays 0.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
    char answer[sizeof kAnswer - 1];
    // Once connected, any failed step (a peer of another user, a failed write, a short or
    // different answer) counts as someone answering wrongly.
    outcome = same_user(fd) && write_all(fd, kRequest, sizeof kRequest - 1) && read_exact(fd, answer, sizeof answer) &&
                      std::memcmp(answer, kAnswer, sizeof answer) == 0
                  ? 1
                  : -1;
  }
  ::close(fd);
  return outcome;
}

}  // namespace

Result<std::filesystem::path> instance_socket_path() {
  auto dir = TRY(app_data_dir());
  return dir / "instance.sock";
}

Result<InstanceClaim> claim_instance(const std::filesystem::path& socket_path) {
  auto addr = TRY(address_of(socket_path));
  if (Status made = make_private_folder(socket_path.parent_path()); !made)
    return Err{"Could not create " + socket_path.parent_path().string() + ": " + made.error()};

  // Launches settle who is first under a lock, so that a new socket is never removed by a
  // launch that looked a moment too early.
  const std::string lock_path = socket_path.string() + ".lock";
  const int lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_fd < 0) return Err{"Could not open " + lock_path + ": " + std::strerror(errno)};
  while (::flock(lock_fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  const auto done = [lock_fd](Result<InstanceClaim> r) {
    ::close(lock_fd);  // also releases the lock
    return r;
  };

  // This is tried while the lock is held, so two launches cannot both find nobody listening and
  // both bind.
  const int reopened = try_reopen(addr);
  if (reopened == 1) return done(InstanceClaim{false, -1});
  if (reopened == -1) return done(Err{"Another program answers on " + socket_path.string()});

  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return done(Err{"Could not create the instance socket: " + std::string(std::strerror(errno))});
  // Nobody listens: a socket file left by an ended run goes away.
  ::unlink(socket_path.c_str());
  const mode_t old_mask = ::umask(0077);  // only this user may connect
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  ::umask(old_mask);
  // The caller owns the listening descriptor until release_instance. Up to 8 connections can wait
  // to be accepted.
  if (bound == 0 && ::listen(fd, 8) == 0) return done(InstanceClaim{true, fd});
  const int err = errno;
  ::close(fd);
  return done(Err{"Could not listen on " + socket_path.string() + ": " + std::strerror(err)});
}

bool accept_reopen_request(int listen_fd) {
  const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return false;
  char req[sizeof kRequest - 1];
  const bool ok = same_user(fd) && read_exact(fd, req, sizeof req) && std::memcmp(req, kRequest, sizeof req) == 0;
  // The answer goes only to a correct request from the same user; a failed reply does not change
  // the result.
  if (ok) write_all(fd, kAnswer, sizeof kAnswer - 1);
  ::close(fd);
  return ok;
}

void release_instance(InstanceClaim& claim, const std::filesystem::path& socket_path) {
  if (claim.listen_fd < 0) return;
  ::close(claim.listen_fd);
  claim.listen_fd = -1;
  ::unlink(socket_path.c_str());
}

}  // namespace vornix
