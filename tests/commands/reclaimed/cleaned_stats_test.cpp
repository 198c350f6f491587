/*
 * Tests the reclaimed-space totals: record_cleaned adds bytes and items to a JSON file in the app
 * data folder, parse_stats and load read that file strictly, and get_cleaned_stats returns it. The
 * cases cover the exact format of the first write, a missing file, malformed contents, a start
 * time that is set only once, saturation at the 64-bit limit, save failures, a missing HOME and
 * rejected arguments. They also cover concurrent writers in threads and in separate processes,
 * which must all be counted without readers ever seeing a torn file.
 */
#include "commands/reclaimed/cleaned_stats.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "platform/app_data.hpp"
#include "platform/atomic_file.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::call_command;
using testing::read_text;
using testing::write_text;
namespace fs = std::filesystem;
constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();

fs::path stats_file() { return *app_data_dir() / "reclaimed.json"; }

std::uint64_t now_secs() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

TEST(CleanedStats, FirstRecordingCreatesTheFolderAndTheFileToTheByte) {
  ASSERT_FALSE(fs::exists(stats_file().parent_path()));
  // before and after bracket the call so the recorded start time is checked as a range. The stored
  // file is pretty-printed with a two-space indent and no trailing newline, while the command
  // returns compact JSON.
  const auto before = now_secs();
  const Outcome out = call_command("record_cleaned", {{"bytes", 500}, {"items", 2}});
  const auto after = now_secs();
  ASSERT_TRUE(out.ok) << out.value.dump();
  const auto since = out.value["sinceEpochSecs"].get<std::uint64_t>();
  EXPECT_GE(since, before);
  EXPECT_LE(since, after);
  EXPECT_EQ(out.value.dump(), R"({"totalBytes":500,"totalItems":2,"sinceEpochSecs":)" + std::to_string(since) + "}");
  EXPECT_EQ(read_text(stats_file()), "{\n  \"totalBytes\": 500,\n  \"totalItems\": 2,\n  \"sinceEpochSecs\": " +
                                         std::to_string(since) + "\n}");
}

TEST(CleanedStats, NoFileReadsAsNothingReclaimed) {
  // Reading does not create the file; with no file, both totals are 0 and the start time is null.
  const Outcome out = call_command("get_cleaned_stats", Json::object());
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.value.dump(), R"({"totalBytes":0,"totalItems":0,"sinceEpochSecs":null})");
  EXPECT_FALSE(fs::exists(stats_file()));
}

TEST(CleanedStats, FileContentsAreReadStrictly) {
  struct Case {
    const char* text;
    std::optional<CleanedStats> expected;
  };
  // Both totals must be present, non-negative integers that fit in 64 bits. The start time may be
  // missing or null, but otherwise must be a non-negative integer. Unknown keys are ignored, and
  // anything else, including truncated or non-UTF-8 text, fails.
  const std::vector<Case> cases = {
      {R"({"totalBytes": 10, "totalItems": 3, "sinceEpochSecs": 1700000000})", CleanedStats{10, 3, 1700000000}},
      {R"({"totalBytes": 10, "totalItems": 3})", CleanedStats{10, 3, std::nullopt}},
      {R"({"totalBytes": 10, "totalItems": 3, "sinceEpochSecs": null})", CleanedStats{10, 3, std::nullopt}},
      {R"({"totalBytes": 10, "totalItems": 3, "other": true})", CleanedStats{10, 3, std::nullopt}},
      {R"({"totalBytes": 18446744073709551615, "totalItems": 0})", CleanedStats{kMax, 0, std::nullopt}},
      {R"({"totalBytes": 10})", std::nullopt},
      {R"({"totalItems": 10})", std::nullopt},
      {R"({"totalBytes": -1, "totalItems": 3})", std::nullopt},
      {R"({"totalBytes": 1.5, "totalItems": 3})", std::nullopt},
      {R"({"totalBytes": "10", "totalItems": 3})", std::nullopt},
      {R"({"totalBytes": 10, "totalItems": 3, "sinceEpochSecs": "yesterday"})", std::nullopt},
      {R"({"totalBytes": 10, "totalItems": 3, "sinceEpochSecs": -5})", std::nullopt},
      {R"([10, 3])", std::nullopt},
      {R"({"totalBytes": 10, "totalItems": 3)", std::nullopt},
      {"", std::nullopt},
      {"\xff\xfe", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_stats(c.text), c.expected) << c.text;
    write_text(stats_file(), c.text);
    // load turns any contents that fail to parse into zero totals with no start time.
    EXPECT_EQ(load(stats_file()), c.expected.value_or(CleanedStats{})) << c.text;
  }
}

TEST(CleanedStats, MissingStartTimeIsSetByTheNextRecording) {
  write_text(stats_file(), R"({"totalBytes": 100, "totalItems": 1})");
  // 100 + 50 bytes and 1 + 1 items; the missing start time is filled with about now, and the
  // 5-second margin below allows for a slow run.
  auto s = record_cleaned(50, 1);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s->total_bytes, 150u);
  EXPECT_EQ(s->total_items, 2u);
  ASSERT_TRUE(s->since_epoch_secs);
  EXPECT_GE(*s->since_epoch_secs, now_secs() - 5);
}

TEST(CleanedStats, FileMissingItemsRestartsCounting) {
  write_text(stats_file(), R"({"totalBytes": 100, "sinceEpochSecs": 1000})");
  // The file fails to parse without totalItems, so its bytes and its start of 1000 are dropped:
  // the result is 7 bytes, 1 item and a fresh start time.
  auto s = record_cleaned(7, 1);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s->total_bytes, 7u);
  EXPECT_EQ(s->total_items, 1u);
  EXPECT_GE(*s->since_epoch_secs, now_secs() - 5);
}

TEST(CleanedStats, StartTimeIsSetOnceEvenByAnEmptyRecording) {
  // Even a recording of 0 bytes sets the start time. Once a start time exists, later recordings
  // keep it, as 1234 shows.
  auto first = record_cleaned(0, 0);
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(first->since_epoch_secs);
  write_text(stats_file(), R"({"totalBytes": 0, "totalItems": 0, "sinceEpochSecs": 1234})");
  auto second = record_cleaned(10, 1);
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second->since_epoch_secs, std::optional<std::uint64_t>(1234));
}

TEST(CleanedStats, TotalsSaturateAtTheLimit) {
  write_text(stats_file(), R"({"totalBytes": 18446744073709551610, "totalItems": 18446744073709551615, "sinceEpochSecs": 1})");
  // Adding 100 to kMax - 5 clamps at kMax instead of wrapping, items already at kMax stay there,
  // and the saved file matches.
  auto s = record_cleaned(100, 3);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s->total_bytes, kMax);
  EXPECT_EQ(s->total_items, kMax);
  EXPECT_EQ(load(stats_file()), *s);
  // Adding 1 to kMax - 1 reaches kMax exactly, and the existing start time 5 is kept over the 99
  // argument.
  EXPECT_EQ(add_cleaned(CleanedStats{kMax - 1, 0, 5}, 1, 0, 99), (CleanedStats{kMax, 0, 5}));
}

TEST(CleanedStats, SaveFailuresAreReportedAndLeaveTheTotals) {
  // The data folder cannot be made: a file stands where a folder is needed.
  write_text(stats_file().parent_path().parent_path() / "app.vornix", "in the way");
  {
    auto s = record_cleaned(1, 1);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().rfind("Couldn't create the data folder: ", 0), 0u) << s.error();
  }
  // Removes the blocking file, which sits at the data folder's own path, so the next failure comes
  // from the stats file step.
  fs::remove(stats_file().parent_path());
  // The file cannot be replaced: a folder stands where it should be.
  fs::create_directories(stats_file());
  auto s = record_cleaned(1, 1);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().rfind("Couldn't write stats: ", 0), 0u) << s.error();
  // The failed write leaves the folder at the stats path untouched.
  EXPECT_TRUE(fs::is_directory(stats_file()));
}

TEST(CleanedStats, WithoutHomeThereIsNoDataFolder) {
  unsetenv("HOME");
  // Both commands fail with errors that name the missing data folder.
  const Outcome rec = call_command("record_cleaned", {{"bytes", 1}, {"items", 1}});
  ASSERT_FALSE(rec.ok);
  EXPECT_EQ(rec.value.get<std::string>().rfind("Data directory not found: Could not resolve $HOME: ", 0), 0u);
  const Outcome get = call_command("get_cleaned_stats", Json::object());
  ASSERT_FALSE(get.ok);
  EXPECT_EQ(get.value.get<std::string>().rfind("Data directory not found: ", 0), 0u);
}

TEST(CleanedStats, BadArgumentsLeaveTheTotalsUnchanged) {
  ASSERT_TRUE(record_cleaned(10, 1).ok());
  const std::string before = read_text(stats_file());
  // Negative, string, fractional and null byte counts are each refused with an error string, and
  // the file stays byte-for-byte the same.
  for (const Json& bytes : {Json(-1), Json("10"), Json(1.5), Json(nullptr)}) {
    const Outcome out = call_command("record_cleaned", {{"bytes", bytes}, {"items", 1}});
    EXPECT_FALSE(out.ok) << bytes.dump();
    EXPECT_TRUE(out.value.is_string());
  }
  EXPECT_EQ(read_text(stats_file()), before);
}

TEST(CleanedStats, ConcurrentRecordingsFromThreadsAndProcessesAllCount) {
  // Eight processes through the binary and 64 threads in this process record at once, each with a
  // distinct byte count so that a lost update shows up as a wrong sum. Items must total 64 × 2 + 8
  // × 1 = 136.
  constexpr int kThreads = 64, kProcesses = 8;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int i = 0; i < kProcesses; ++i) {
    threads.emplace_back([&failures, i] {
      const auto out = testing::run_vornix(
          {"call", "record_cleaned", Json{{"bytes", 1'000'000 + i}, {"items", 1}}.dump()});
      if (!out.success()) ++failures;
    });
  }
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&failures, i] {
      if (!record_cleaned(1'000 + static_cast<std::uint64_t>(i), 2).ok()) ++failures;
    });
  }
  for (auto& t : threads) t.join();
  ASSERT_EQ(failures.load(), 0);
  std::uint64_t bytes = 0;
  for (int i = 0; i < kThreads; ++i) bytes += 1'000 + static_cast<std::uint64_t>(i);
  for (int i = 0; i < kProcesses; ++i) bytes += 1'000'000 + static_cast<std::uint64_t>(i);
  const CleanedStats s = load(stats_file());
  EXPECT_EQ(s.total_bytes, bytes);
  EXPECT_EQ(s.total_items, 2u * kThreads + kProcesses);
  // Nothing but the stats and the lock file is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(stats_file().parent_path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  // Only the stats file and its lock file remain, so no temporary file from a write is left
  // behind.
  EXPECT_EQ(names, (std::vector<std::string>{"reclaimed.json", "reclaimed.json.lock"}));
}

TEST(CleanedStats, ReadersNeverSeeAPartialFile) {
  // One reader loops while four writers record 50 times each, and every read must parse. Items end
  // at 1 from this first call plus 200, which is 201.
  ASSERT_TRUE(record_cleaned(1, 1).ok());
  std::atomic<bool> stop{false};
  std::atomic<int> reads{0}, torn{0};
  std::thread reader([&] {
    while (!stop) {
      const std::string text = read_text(stats_file());
      ++reads;
      // The file is always there once written, and always whole.
      if (!parse_stats(text)) ++torn;
    }
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w)
    writers.emplace_back([] {
      for (int i = 0; i < 50; ++i) (void)record_cleaned(123456789, 1);
    });
  for (auto& t : writers) t.join();
  stop = true;
  reader.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(load(stats_file()).total_items, 201u);
}

}  // namespace
}  // namespace vornix
