/*
 * Checks hash_file against the b3sum tool at lengths on and beside 1,024- and 65,536-byte
 * boundaries and one of several mebibytes, and checks that it yields nothing for paths it cannot
 * open or read.
 */
#include "commands/duplicates/hash_file.hpp"

#include <gtest/gtest.h>

#include "support/fixture_files.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TEST(HashFile, AgreesWithB3sumAcrossChunkAndBufferBoundaries) {
  const auto dir = scratch_dir("hash");
  // Each length sits just below, on or just past a boundary; the seed is the length, so every
  // file's content differs.
  for (std::uint64_t len : {0ull, 1ull, 1023ull, 1024ull, 65536ull, 65537ull, 3ull * 1048576 + 7}) {
    const auto p = dir / ("f" + std::to_string(len));
    pattern_file(p, len, static_cast<std::uint32_t>(len));
    const auto oracle = run_process({"b3sum", "--no-names", p.string()});
    ASSERT_TRUE(oracle.success()) << oracle.start_error << oracle.err;
    const auto ours = hash_file(p);
    ASSERT_TRUE(ours) << len;
    // With --no-names, b3sum prints only the hex digest followed by a newline.
    EXPECT_EQ(*ours + "\n", oracle.out) << len;
  }
  // Pins the zero-length file's digest to a literal, independent of the tool.
  EXPECT_EQ(*hash_file(dir / "f0"), "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
}

TEST(HashFile, NothingForWhatCannotBeOpenedOrRead) {
  const auto dir = scratch_dir("hash-bad");
  EXPECT_FALSE(hash_file(dir / "missing"));
  EXPECT_FALSE(hash_file(dir));  // a folder opens but cannot be read
}

}  // namespace
}  // namespace vornix
