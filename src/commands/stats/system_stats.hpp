#pragma once
// A snapshot of the machine for the dashboard gauges: volumes, memory, CPU (with the headline
// temperature), the battery and the uptime.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/json.hpp"
#include "command/command.hpp"
#include "platform/battery.hpp"
#include "platform/system_info.hpp"

namespace vornix {

// Where the figures come from: the system's root folder, and how long the CPU is watched.
struct StatsSources {
  std::filesystem::path root = "/";
  std::chrono::milliseconds cpu_interval{200};
};

// The records, built from what the readers report.
Json volume_stats_from(const std::vector<DiskInfo>& disks);  // VolumeStat array; size-0 disks skipped
Json memory_stat_from(const MemoryFigures& memory);           // MemoryStat
Json cpu_stat_from(float usage_percent, const std::vector<CpuEntry>& cpus,
                   std::optional<std::uint64_t> physical_cores, std::optional<double> temperature_c);  // CpuStat
Json battery_stat_from(const Result<std::vector<Result<BatteryInfo>>>& batteries);  // BatteryStat or null

// The same records, read from the system.
Json collect_volumes(const StatsSources& src);
Json collect_memory(const StatsSources& src);
Json collect_cpu(const StatsSources& src);  // blocks the calling thread for src.cpu_interval
Json collect_battery(const StatsSources& src);

// SystemStats. Never fails; takes at least the CPU interval.
Json system_stats(const StatsSources& src = {});

Result<Json> get_system_stats_command(const Args& args, const AppHandle& app);

}  // namespace vornix
