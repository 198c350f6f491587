/*
 * Runs one test of this binary in a child process under a lower-privilege user and reports whether
 * that test reached its end. The parent makes a world-writable temp folder and forks. The child
 * drops to uid and gid 65534 when root, sets the marker variables, and re-executes the binary with
 * a gtest filter. The child test calls mark_unprivileged_child_done, which writes a file into that
 * folder. The parent counts the test as passed only on a zero exit with that file present.
 */
#include "support/as_nobody.hpp"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "support/test_env.hpp"

namespace vornix::testing {

namespace {
constexpr const char* kChildMarker = "VORNIX_TEST_UNPRIVILEGED_CHILD";
constexpr const char* kDoneFile = "VORNIX_TEST_CHILD_DONE_FILE";
constexpr uid_t kNobody = 65534;
}  // namespace

void mark_unprivileged_child_done() {
  if (const char* f = std::getenv(kDoneFile)) write_text(f, "done");
}

bool in_unprivileged_child() { return std::getenv(kChildMarker) != nullptr; }

// Without root the uid cannot be changed, so the test runs as the current user.
unsigned unprivileged_uid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

void open_test_root_to_others() {
  // The test root (mkdtemp, 0700) and the HOME inside it.
  fs::path p = test_home();
  // Walks up from HOME at most twice, stopping early if the path runs out.
  for (int i = 0; i < 2 && !p.empty(); ++i, p = p.parent_path()) ::chmod(p.c_str(), 0755);
}

int run_test_unprivileged(const std::string& test_name, const std::map<std::string, std::string>& env) {
  char exe[4096];
  // Keeps one byte back for the terminating zero, which readlink does not write; 127 marks any
  // setup failure before the test could start.
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return 127;
  exe[n] = 0;
  const std::string filter = "--gtest_filter=" + test_name;
  char tmpl[] = "/tmp/vornix-child-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return 127;
  const fs::path done_dir = tmpl;
  ::chmod(done_dir.c_str(), 0777);
  const fs::path done = done_dir / "done";
  const pid_t pid = ::fork();
  if (pid < 0) return 127;
  if (pid == 0) {
    if (::geteuid() == 0) {
      // Groups go first and gid before uid, because once the uid is nobody the process may no
      // longer change them. Any failure ends the child with 126.
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
          ::setresuid(kNobody, kNobody, kNobody) != 0)
        ::_exit(126);
    }
    ::setenv(kChildMarker, "1", 1);
    ::setenv(kDoneFile, done.c_str(), 1);
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    ::chdir("/");
    ::execl(exe, exe, filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  // Retries until waitpid succeeds, for example after an interrupting signal.
  while (::waitpid(pid, &status, 0) < 0) {
  }
  std::error_code ec;
  const bool finished = fs::exists(done, ec);
  fs::remove_all(done_dir, ec);
  // A death by signal maps to 128 plus the signal number. 125 means exit 0 without the done file,
  // as when the filter matched no test.
  if (!WIFEXITED(status)) return 128 + WTERMSIG(status);
  if (WEXITSTATUS(status) != 0) return WEXITSTATUS(status);
  return finished ? 0 : 125;
}

}  // namespace vornix::testing
