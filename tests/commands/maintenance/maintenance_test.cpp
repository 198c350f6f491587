/*
 * Checks the macOS maintenance commands, which pass an AppleScript to osascript with administrator
 * privileges, and the memory reclaim routine, which reads memory figures, holds memory in blocks,
 * releases them and reports how far the used figure dropped. The AdminScripts tests pin the exact
 * script for each command and how each osascript failure is turned into a message. Scripted feeds
 * reclaim_memory_with a fixed list of {total, used} readings and a MemoryHolder that records holds
 * instead of allocating, so targets, block sizes and results can be checked with exact numbers.
 * One test uses the real holder with a target smaller than one block.
 */
#include <gtest/gtest.h>

#include "commands/maintenance/admin_script.hpp"
#include "commands/maintenance/reclaim_memory.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using Argv = std::vector<std::string>;

constexpr std::uint64_t GiB = 1ull << 30;
constexpr std::uint64_t MiB = 1ull << 20;

TEST(AdminScripts, EachCommandRunsItsScriptAndReportsSuccess) {
  install_fake_tool("osascript", "ignored output");
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"purge_ram", "do shell script \"purge\" with administrator privileges", "Inactive memory purged."},
      {"flush_dns",
       "do shell script \"dscacheutil -flushcache; killall -HUP mDNSResponder\" with administrator privileges",
       "DNS cache flushed."},
      {"reindex_spotlight", "do shell script \"mdutil -E /\" with administrator privileges",
       "Spotlight reindexing started (may take a while)."},
  };
  for (const auto& [command, script, message] : cases) {
    auto out = call_command(command);
    ASSERT_TRUE(out.ok) << command << out.value;
    EXPECT_EQ(out.value, message);
  }
  const auto calls = fake_tool_calls("osascript");
  ASSERT_EQ(calls.size(), 3u);
  // Each script goes to osascript as a single -e argument, in the order the commands ran.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(calls[i], (Argv{"-e", std::get<1>(cases[i])}));
}

TEST(AdminScripts, Failures) {
  const std::vector<std::pair<testing::FakeReply, std::string>> cases = {
      {{"", "0:42: execution error: User canceled. (-128)\n", 1}, "Action annulée."},
      {{"", "", 1}, "The maintenance action failed."},
      {{"", " \n\t ", 1}, "The maintenance action failed."},
      {{"", "\n  purge: not permitted  \n", 3}, "purge: not permitted"},
      {{"", std::string("bad \xff byte"), 1}, "bad \uFFFD byte"},
  };
  for (const auto& [reply, want] : cases) {
    testing::install_fake_tool_sequence("osascript", {reply});
    auto out = call_command("purge_ram");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.value, want);
  }
}

TEST(AdminScripts, MissingOsascript) {
  // With no fake osascript installed the launch fails, and the message keeps the system's error
  // text and code.
  auto r = run_admin_script(kFlushDnsScript, "x");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Couldn't launch osascript: No such file or directory (os error 2)");
}

// Readings taken in turn from a list; holds recorded instead of made.
struct Scripted {
  explicit Scripted(std::vector<MemoryReading> r) : readings(std::move(r)) {}
  // Consumed in order through next; at() throws if the routine asks for more readings than the
  // list gives.
  std::vector<MemoryReading> readings;
  size_t next = 0;
  std::vector<std::uint64_t> held;
  // Holds are refused once this many are recorded; SIZE_MAX means none is refused.
  size_t refuse_from = SIZE_MAX;
  // Counts release_all calls; each run below expects exactly one.
  int releases = 0;

  std::uint64_t run() {
    MemoryHolder holder{[this](std::uint64_t b) {
                          if (held.size() >= refuse_from) return false;
                          held.push_back(b);
                          return true;
                        },
                        [this] { ++releases; }};
    return reclaim_memory_with([this] { return readings.at(next++); }, holder);
  }
};

TEST(ReclaimMemory, TargetsAndBlocks) {
  // 8 GiB free: three quarters is capped at 6 GiB, 24 blocks of 256 MiB.
  Scripted eight{{{16 * GiB, 8 * GiB}, {16 * GiB, 7 * GiB}}};
  // Before: 16 GiB total, 8 used, so 8 free; three quarters is 6 GiB = 24 × 256 MiB. After: 7
  // used, so 8 − 7 = 1 GiB reclaimed.
  EXPECT_EQ(eight.run(), 1 * GiB);
  EXPECT_EQ(eight.held, std::vector<std::uint64_t>(24, 256 * MiB));
  EXPECT_EQ(eight.releases, 1);

  // 2 GiB free: 1.5 GiB, 6 blocks.
  Scripted two{{{8 * GiB, 6 * GiB}, {8 * GiB, 6 * GiB}}};
  EXPECT_EQ(two.run(), 0u);
  EXPECT_EQ(two.held, std::vector<std::uint64_t>(6, 256 * MiB));

  // Used at or above total: nothing held, the difference of the used readings floored at 0.
  Scripted full{{{4 * GiB, 5 * GiB}, {4 * GiB, 3 * GiB}}};
  // Used (5) is above total (4), so the target is 0 and nothing is held, yet release still runs
  // once; the result is 5 − 3 = 2 GiB.
  EXPECT_EQ(full.run(), 2 * GiB);
  EXPECT_TRUE(full.held.empty());
  EXPECT_EQ(full.releases, 1);
  // Used equals total: nothing held; used then grows by one byte, and the result is floored at 0.
  Scripted equal{{{4 * GiB, 4 * GiB}, {4 * GiB, 4 * GiB + 1}}};
  EXPECT_EQ(equal.run(), 0u);
  EXPECT_TRUE(equal.held.empty());

  // More used afterwards: 0, never negative.
  Scripted worse{{{4 * GiB, 1 * GiB}, {4 * GiB, 2 * GiB}}};
  EXPECT_EQ(worse.run(), 0u);

  // An uneven target ends with a short block.
  EXPECT_EQ(reclaim_blocks(600 * MiB), (std::vector<std::uint64_t>{256 * MiB, 256 * MiB, 88 * MiB}));
  // 10 × 3/4 = 7.5, floored to 7; the next line shows the 6 GiB cap holding for the largest input,
  // and 3 gives 2.25, floored to 2.
  EXPECT_EQ(reclaim_target({10, 0}), 7u);
  EXPECT_EQ(reclaim_target({UINT64_MAX, 0}), 6 * GiB);
  EXPECT_EQ(reclaim_target({3, 0}), 2u);
  EXPECT_TRUE(reclaim_blocks(0).empty());
}

TEST(ReclaimMemory, ARefusedRequestStopsEarlyWithoutFailing) {
  Scripted refused{{{16 * GiB, 8 * GiB}, {16 * GiB, 7 * GiB}}};
  // Holds after the third are refused: the routine keeps the three it has, still releases once and
  // reports the difference of the readings.
  refused.refuse_from = 3;
  EXPECT_EQ(refused.run(), 1 * GiB);
  EXPECT_EQ(refused.held.size(), 3u);
  EXPECT_EQ(refused.releases, 1);
}

TEST(ReclaimMemory, TheRealHolderMapsTouchesAndReleases) {
  // A small target: 4 MiB + 10 bytes free → three quarters, one block.
  Scripted small{{{64 * MiB, 60 * MiB - 10}, {64 * MiB, 60 * MiB - 10}}};
  MemoryHolder holder = real_memory_holder();
  size_t holds = 0;
  // Wraps the real holder to count holds while keeping its own release.
  MemoryHolder counting{[&](std::uint64_t b) {
                          ++holds;
                          return holder.hold(b);
                        },
                        holder.release_all};
  EXPECT_EQ(reclaim_memory_with([&] { return small.readings.at(small.next++); }, counting), 0u);
  EXPECT_EQ(holds, 1u);
  // A zero-byte hold is refused.
  EXPECT_FALSE(holder.hold(0));
  EXPECT_FALSE(holder.hold(UINT64_MAX / 2));  // refused, not fatal
  holder.release_all();
}

TEST(ReclaimMemory, ReadsTheSystemsFigures) {
  const auto live = read_memory_reading();
  EXPECT_GT(live.total, 0u);
  EXPECT_LE(live.used, live.total);
}

}  // namespace
}  // namespace vornix
