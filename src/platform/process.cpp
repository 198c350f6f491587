/*
 * Starts child processes with posix_spawnp, which searches PATH, giving each the parent's
 * environment without the web engine settings. run_process connects stdin to a pipe, and stdout
 * and stderr to pipes or /dev/null, drops the parent's copies of the child's ends, and then pump
 * serves all three pipes with poll until they close; only after that does waitpid collect the
 * status. spawn_detached sends all three streams to the null device and leaves reaping to a
 * detached thread. os_error_text words errno values for both.
 */
#include "platform/process.hpp"

#include "platform/broken_pipe.hpp"
#include "platform/cloexec_pipe.hpp"
#include "platform/unique_fd.hpp"
#include "platform/web_engine_settings.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

extern char** environ;

namespace vornix {
namespace {

// Both ends are close-on-exec, so a child keeps only the ends dup2 installs as 0, 1 and 2, because
// dup2 clears that flag on its target.
struct Pipe {
  UniqueFd r, w;
  bool open() {
    int fds[2];
    if (!cloexec_pipe(fds)) return false;
    r = UniqueFd(fds[0]);
    w = UniqueFd(fds[1]);
    return true;
  }
};

std::vector<char*> c_argv(const std::vector<std::string>& argv) {
  std::vector<char*> v;
  v.reserve(argv.size() + 1);
  // posix_spawnp takes non-const char pointers; they point into `argv`, which outlives the spawn
  // call.
  for (const auto& a : argv) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  return v;
}

bool is_web_engine_setting(std::string_view entry) {
  return std::any_of(kWebEngineSettings.begin(), kWebEngineSettings.end(), [&](const WebEngineSetting& s) {
    const std::string_view name(s.name);
    // For a setting named FOO, "FOO=1" matches, but "FOOBAR=1" and a bare "FOO" do not.
    return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
  });
}

// Our environment less the web engine's settings, which are for Vornix's own pages: a browser
// started to open a link would otherwise run the web without its script compilers.
std::vector<char*> child_environment() {
  std::vector<char*> v;
  // The kept entries point into environ itself, not copies, so they are used at once by the spawn
  // that follows.
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    if (!is_web_engine_setting(*e)) v.push_back(*e);
  }
  v.push_back(nullptr);
  return v;
}

// Reads both pipes until they close, writing stdin_data meanwhile, so that a chatty child never
// blocks on a full pipe.
void pump(UniqueFd out_fd, UniqueFd err_fd, UniqueFd in_fd, const std::string* in_data, std::string& out,
          std::string& err) {
  size_t in_off = 0;
  // With nothing to write, stdin is closed at once and the child reads end of input immediately.
  if (in_fd.ok() && (!in_data || in_data->empty())) in_fd.reset();
  char buf[65536];
  while (out_fd.ok() || err_fd.ok() || in_fd.ok()) {
    pollfd fds[3];
    int n = 0;
    int idx_out = -1, idx_err = -1, idx_in = -1;
    if (out_fd.ok()) { idx_out = n; fds[n++] = {out_fd.get(), POLLIN, 0}; }
    if (err_fd.ok()) { idx_err = n; fds[n++] = {err_fd.get(), POLLIN, 0}; }
    if (in_fd.ok()) { idx_in = n; fds[n++] = {in_fd.get(), POLLOUT, 0}; }
    // No timeout: the loop ends only when every pipe has closed, or when poll fails with anything
    // but EINTR, which abandons the rest of the output.
    if (::poll(fds, static_cast<nfds_t>(n), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto drain = [&](int idx, UniqueFd& fd, std::string& dst) {
      // POLLHUP or POLLERR with no data left makes read return 0 or fail, which closes that end;
      // that is how the end of a stream is noticed.
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
      const ssize_t r = ::read(fd.get(), buf, sizeof buf);
      if (r > 0) {
        dst.append(buf, static_cast<size_t>(r));
      } else if (r == 0 || errno != EINTR) {
        fd.reset();
      }
    };
    drain(idx_out, out_fd, out);
    drain(idx_err, err_fd, err);
    if (idx_in >= 0 && (fds[idx_in].revents & (POLLOUT | POLLERR | POLLHUP))) {
      // A partial write only advances `in_off`, and the rest is written when poll next reports
      // room.
      const ssize_t w = ::write(in_fd.get(), in_data->data() + in_off, in_data->size() - in_off);
      if (w > 0) in_off += static_cast<size_t>(w);
      // Because broken pipes are ignored, a child that closed its stdin gives EPIPE here instead
      // of a signal; the remaining input is then counted as sent, and stdin is dropped.
      if (w < 0 && errno != EINTR && errno != EAGAIN) in_off = in_data->size();
      if (in_off >= in_data->size()) in_fd.reset();
    }
  }
}

}  // namespace

std::string os_error_text(int err) {
  return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

ProcessOutcome run_process(const std::vector<std::string>& argv, const ProcessOptions& opts) {
  ProcessOutcome res;
  if (argv.empty()) {
    res.start_error = os_error_text(ENOENT);
    return res;
  }
  Pipe out, err, in;
  // When output is not captured, the out and err pipes stay unopened, and pump gets empty
  // descriptors for them.
  if (opts.capture_output && (!out.open() || !err.open())) {
    res.start_error = os_error_text(errno);
    return res;
  }
  if (!in.open()) {
    res.start_error = os_error_text(errno);
    return res;
  }
  // A child writing into a closed stdin pipe must not kill us.
  ignore_broken_pipe();

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The child always reads its stdin from the pipe, even with no stdin_data; pump then closes the
  // write end at once.
  posix_spawn_file_actions_adddup2(&fa, in.r.get(), 0);
  if (opts.capture_output) {
    posix_spawn_file_actions_adddup2(&fa, out.w.get(), 1);
    posix_spawn_file_actions_adddup2(&fa, err.w.get(), 2);
  } else {
    // Uncaptured output goes to the null device, so a child never writes to our own terminal.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  }
  auto args = c_argv(argv);
  auto env = child_environment();
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0].c_str(), &fa, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    res.start_error = os_error_text(rc);
    return res;
  }
  res.started = true;
  // Our copies of the child's ends go, so each pipe closes when the child is done with it.
  out.w.reset();
  err.w.reset();
  in.r.reset();
  pump(std::move(out.r), std::move(err.r), std::move(in.w), opts.stdin_data ? &*opts.stdin_data : nullptr, res.out,
       res.err);

  int status = 0;
  // Only EINTR is retried; the status read below comes from the first wait that succeeds.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    res.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    res.signal = WTERMSIG(status);
  }
  return res;
}

std::optional<std::string> spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty()) return os_error_text(ENOENT);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  auto args = c_argv(argv);
  auto env = child_environment();
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0].c_str(), &fa, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return os_error_text(rc);
  // The waiter owns the pid by value and reaps the child whenever it ends, so a finished opener
  // does not stay a zombie.
  std::thread([pid] {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return std::nullopt;
}

}  // namespace vornix
