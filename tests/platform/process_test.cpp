/*
 * Checks run_process and spawn_detached by starting real programs. The tests cover captured stdout
 * and stderr, exit code and ending signal, a program that cannot start, stdin fed while large
 * output is read, and the environment a child receives. Each argument reaches the program as its
 * own argv entry, so shell syntax stays literal text. The last test uses the support library's
 * fake tool, which gives a set reply and records every argument vector it was called with.
 */
#include "platform/process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/test_env.hpp"

namespace vornix {
namespace {

TEST(RunProcess, CapturesOutputStatusAndNeverUsesAShell) {
  // The whole script is one argument to sh -c; exit 3 is a non-zero code, so success() must be
  // false even though the program started.
  auto r = run_process({"sh", "-c", "printf out; printf err >&2; exit 3"});
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.out, "out");
  EXPECT_EQ(r.err, "err");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_FALSE(r.success());

  // Shell syntax in an argument is just text.
  auto e = run_process({"echo", "$(id); rm -rf ~"});
  // echo appends the newline; if a shell had parsed the argument, $(id) would have been replaced
  // and the output would differ.
  EXPECT_EQ(e.out, "$(id); rm -rf ~\n");
  EXPECT_TRUE(e.success());
}

TEST(RunProcess, DistinguishesAToolThatCannotStart) {
  auto r = run_process({"vornix-no-such-tool-xyz", "a"});
  EXPECT_FALSE(r.started);
  // The start error carries the system's text and errno, here ENOENT (2) from trying to execute a
  // missing file.
  EXPECT_EQ(r.start_error, "No such file or directory (os error 2)");
  // An empty argument vector has no program to run, so it reports not started.
  EXPECT_FALSE(run_process({}).started);
}

TEST(RunProcess, FeedsStdinAndHandlesLargeOutput) {
  ProcessOptions o;
  // 1 << 20 is 1048576 bytes, far more than a Linux pipe holds by default (64 KiB), so stdin must
  // be written while output is read or the two sides would block on each other.
  o.stdin_data = std::string(1 << 20, 'x');
  auto r = run_process({"wc", "-c"}, o);
  EXPECT_EQ(r.out, "1048576\n");
  // Three million bytes of output checks that reading keeps going past many pipe-fulls.
  auto big = run_process({"head", "-c", "3000000", "/dev/zero"});
  EXPECT_EQ(big.out.size(), 3000000u);
}

TEST(RunProcess, ReportsTheEndingSignal) {
  // $$ is the shell's own process id, so the shell ends itself with SIGTERM, which is 15 on Linux.
  auto r = run_process({"sh", "-c", "kill -TERM $$"});
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.signal, 15);
  EXPECT_FALSE(r.success());
}

TEST(RunProcess, PassesOnTheEnvironmentLessTheWebEngineSettings) {
  // What the desktop program sets for its own web pages stays out of the programs it starts.
  ::setenv("Malloc", "1", 1);
  ::setenv("JSC_useJIT", "false", 1);
  ::setenv("MallocX", "kept", 1);
  ::setenv("VORNIX_PASSED_ON", "Malloc=1", 1);
  // Both children start before the variables are unset, so every variable is present in this
  // process's environment when it is copied.
  const auto env = run_process({"env"});
  // The detached child gets the target path as $0 and writes to a .part file before renaming it,
  // so the polling loop below never reads a half-written file.
  const auto detached = spawn_detached({"sh", "-c", "env > \"$0.part\" && mv \"$0.part\" \"$0\"", (testing::test_home() / "env.txt").string()});
  ::unsetenv("Malloc");
  ::unsetenv("JSC_useJIT");
  ::unsetenv("MallocX");
  ::unsetenv("VORNIX_PASSED_ON");
  ASSERT_TRUE(env.success());
  ASSERT_FALSE(detached.has_value());
  std::string written;
  // Polls up to 1000 × 10 ms, about ten seconds, for the detached child to finish.
  for (int i = 0; i < 1000 && written.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = testing::read_text(testing::test_home() / "env.txt");
  }
  for (const std::string& out : {env.out, written}) {
    // The leading newline lets "\nName=" match the first line too, so "\nMalloc=" finds only a
    // variable named exactly Malloc, never MallocX.
    const std::string text = "\n" + out;
    EXPECT_NE(text.find("\nMallocX=kept\n"), std::string::npos) << text;
    // Filtering goes by variable name: a kept variable whose value contains "Malloc=" must
    // survive.
    EXPECT_NE(text.find("VORNIX_PASSED_ON=Malloc=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("HOME="), std::string::npos);
    EXPECT_EQ(text.find("\nMalloc="), std::string::npos) << text;
    EXPECT_EQ(text.find("JSC_useJIT"), std::string::npos) << text;
  }
}

TEST(FakeTool, RecordsArgumentVectors) {
  testing::install_fake_tool("osascript", "done\n", "", 0);
  auto r = run_process({"osascript", "-e", "say \"hi\" it's"});
  EXPECT_EQ(r.out, "done\n");
  auto calls = testing::fake_tool_calls("osascript");
  ASSERT_EQ(calls.size(), 1u);
  // The recorded vector leaves out the program name and keeps quotes and apostrophes as plain
  // bytes.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"-e", "say \"hi\" it's"}));
}

}  // namespace
}  // namespace vornix
