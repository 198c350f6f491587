#pragma once
// A small system-load reader for the menu-bar figures: overall CPU usage between two refreshes
// of the same snapshot, and total and used memory.
#include <cstdint>
#include <optional>
#include <string_view>

namespace vornix {

struct CpuTimes {
  std::uint64_t busy = 0, total = 0;  // clock ticks since boot, all CPUs together
};

struct MemoryFigures {
  std::uint64_t total_bytes = 0, used_bytes = 0;
};

struct LoadSnapshot {
  std::optional<CpuTimes> previous, current;
  double cpu_usage_percent = 0;  // over the interval between the last two refreshes
  MemoryFigures memory;
};

void refresh_cpu(LoadSnapshot& s);
void refresh_memory(LoadSnapshot& s);

// Readers of the kernel's texts, kept apart for tests. Malformed text gives nullopt.
std::optional<CpuTimes> parse_cpu_times(std::string_view proc_stat);
std::optional<MemoryFigures> parse_meminfo(std::string_view meminfo);
// Percent of busy time between two readings; 0 when no time passed or the counters went back.
double cpu_usage_between(const CpuTimes& before, const CpuTimes& after);

}  // namespace vornix
