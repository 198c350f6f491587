#include "platform/large_blocks.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/web_engine_settings.hpp"

namespace vornix {
namespace {

TEST(LargeBlocks, StayMappedOnTheirOwnAfterALargerOneWasFreed) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's";
#else
  return_large_blocks_when_freed();
  // Left to itself, the C library would raise its bar to 4 MiB here and serve the next block
  // from the heap, where it would stay resident once freed.
  void* big = std::malloc(4u << 20);
  ASSERT_NE(big, nullptr);
  std::free(big);
  const auto before = mallinfo2().hblks;
  void* next = std::malloc(kLargeBlockBytes + 4096);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(mallinfo2().hblks, before + 1);
  std::free(next);
  EXPECT_EQ(mallinfo2().hblks, before);
#endif
}

TEST(LargeBlocks, TheWebProcessesGetTheSameBar) {
  const auto it = std::find_if(kWebEngineSettings.begin(), kWebEngineSettings.end(),
                               [](const WebEngineSetting& s) { return std::string(s.name) == "MALLOC_MMAP_THRESHOLD_"; });
  ASSERT_NE(it, kWebEngineSettings.end());
  EXPECT_EQ(it->value, std::to_string(kLargeBlockBytes));
}

}  // namespace
}  // namespace vornix
