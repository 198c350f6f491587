#include "platform/load_sampler.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(LoadSampler, ReadsCpuTimes) {
  // user nice system idle iowait irq softirq steal guest guest_nice
  auto t = parse_cpu_times("cpu  100 5 50 800 40 3 2 0 7 0\ncpu0 50 2 25 400 20 1 1 0 0 0\nintr 1\n");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->total, 1000u);  // guest time is already counted in user
  EXPECT_EQ(t->busy, 160u);    // all but idle and iowait
  auto old_kernel = parse_cpu_times("cpu 10 0 10 80\n");
  ASSERT_TRUE(old_kernel);
  EXPECT_EQ(old_kernel->total, 100u);
  EXPECT_EQ(old_kernel->busy, 20u);
  for (const char* bad : {"", "cpu0 1 2 3 4\n", "intr 5\n", "cpu 1 2\n", "cpu x y z w\n"})
    EXPECT_FALSE(parse_cpu_times(bad)) << bad;
}

TEST(LoadSampler, UsageBetweenTwoReadings) {
  EXPECT_DOUBLE_EQ(cpu_usage_between({100, 1000}, {150, 1100}), 50.0);
  EXPECT_DOUBLE_EQ(cpu_usage_between({100, 1000}, {100, 1000}), 0.0);  // no time passed
  EXPECT_DOUBLE_EQ(cpu_usage_between({100, 1000}, {50, 900}), 0.0);    // counters went back
}

TEST(LoadSampler, ReadsMemory) {
  auto m = parse_meminfo("MemTotal:       16000 kB\nMemFree:     1000 kB\nMemAvailable:    6000 kB\n");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->total_bytes, 16000u * 1024);
  EXPECT_EQ(m->used_bytes, 10000u * 1024);
  // Without MemAvailable, free memory plus buffers and page cache count as available.
  auto old = parse_meminfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->used_bytes, 600u * 1024);
  auto odd = parse_meminfo("MemTotal: 100 kB\nMemAvailable: 200 kB\n");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->used_bytes, 0u);
  EXPECT_FALSE(parse_meminfo("MemFree: 5 kB\n"));
  EXPECT_FALSE(parse_meminfo("MemTotal: lots\n"));
}

TEST(LoadSampler, RefreshesFromTheSystem) {
  LoadSnapshot s;
  refresh_cpu(s);
  refresh_memory(s);
  EXPECT_TRUE(s.current);
  EXPECT_FALSE(s.previous);
  EXPECT_GT(s.memory.total_bytes, 0u);
  EXPECT_LE(s.memory.used_bytes, s.memory.total_bytes);
  refresh_cpu(s);
  EXPECT_TRUE(s.previous);
  EXPECT_GE(s.cpu_usage_percent, 0.0);
  EXPECT_LE(s.cpu_usage_percent, 100.0);
}

}  // namespace
}  // namespace vornix
