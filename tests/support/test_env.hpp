#pragma once
// Helpers every test may use. Each test runs with a fresh temporary HOME (made by the listener
// that this file's `main` installs, test_env.cpp); `test_home()` is that folder.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.hpp"

namespace vornix::testing {

namespace fs = std::filesystem;

// The current test's temporary HOME (created before the test, removed after it).
const fs::path& test_home();
// A fresh folder inside the test's scratch area (outside HOME).
fs::path scratch_dir(const std::string& name);

void write_text(const fs::path& p, const std::string& content);
std::string read_text(const fs::path& p);

// Runs the built `vornix` binary with the given arguments and the test's environment.
ProcessOutcome run_vornix(const std::vector<std::string>& args);

// A fake tool placed first on PATH: a shell script named `name` that appends its argument
// vector (one JSON array per line) to `<bin>/<name>.calls`, prints `out` on stdout and `err` on
// stderr, and exits with `status`. Returns the calls file.
fs::path install_fake_tool(const std::string& name, const std::string& out = "", const std::string& err = "",
                           int status = 0);
// One scripted answer of a fake tool.
struct FakeReply {
  std::string out;
  std::string err;
  int status = 0;
};
// A fake tool that answers its n-th call (from 1) with replies[n-1], and every call past the
// end with the last reply. Records calls like install_fake_tool. Returns the calls file.
fs::path install_fake_tool_sequence(const std::string& name, const std::vector<FakeReply>& replies);
// Every recorded call of a fake tool, each an argument vector without the tool name.
std::vector<std::vector<std::string>> fake_tool_calls(const std::string& name);
// The folder of fake tools (first on PATH once a tool is installed).
fs::path fake_bin_dir();

}  // namespace vornix::testing
