#pragma once
// Runs an external tool as a child process: an argument vector, never a shell. The tool is looked
// up on PATH like execvp does. Standard input is the null device.
#include <optional>
#include <string>
#include <vector>

namespace vornix {

struct ProcessOutcome {
  bool started = false;      // false: the tool could not be started (see start_error)
  std::string start_error;   // the system's description, e.g. "No such file or directory (os error 2)"
  int exit_code = -1;        // -1 when ended by a signal
  int signal = 0;            // the signal that ended it, or 0
  std::string out;           // captured standard output
  std::string err;           // captured standard error

  bool success() const { return started && exit_code == 0 && signal == 0; }
};

struct ProcessOptions {
  bool capture_output = true;           // false: output goes to /dev/null
  std::optional<std::string> stdin_data;  // written to the child's standard input, then closed
};

ProcessOutcome run_process(const std::vector<std::string>& argv, const ProcessOptions& opts = {});

// Starts a tool and does not wait for it (used for openers that outlive the request). The child
// is reaped by a detached waiter. Returns the start error, if any.
std::optional<std::string> spawn_detached(const std::vector<std::string>& argv);

// The description of an errno value the way start failures are worded to the user.
std::string os_error_text(int err);

}  // namespace vornix
