#pragma once
// The system-information reader: CPU usage, brand and core count, memory, mounted disks,
// uptime, and the OS and kernel versions.
//
// Every reader takes the root folder of the system it reads ("/" in production). On Linux the
// figures come from <root>/proc, <root>/sys and <root>/etc, so tests can point a reader at a
// recorded tree. Nothing here fails: unreadable or odd files count as absent.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

// Cumulative CPU time over all CPUs, in the kernel's ticks.
struct CpuTimes {
  std::uint64_t busy = 0;
  std::uint64_t total = 0;
};

struct MemoryFigures {
  std::uint64_t total_bytes = 0;
  std::uint64_t used_bytes = 0;  // total minus what is available to new work
};

// A live view of the machine that is refreshed in place. CPU usage is measured between two
// consecutive refreshes of the same snapshot, so a snapshot belongs to one caller.
struct SystemSnapshot {
  std::filesystem::path root = "/";
  std::optional<CpuTimes> last_cpu;  // the CPU times at the latest refresh
  float cpu_usage = 0;               // percent (0-100) between the last two refreshes; 0 before
  MemoryFigures memory;              // as of the latest refresh_memory
};

SystemSnapshot new_snapshot(const std::filesystem::path& root = "/");
void refresh_cpu_usage(SystemSnapshot& snap);
void refresh_memory(SystemSnapshot& snap);

// Overall usage in percent between two samples: busy share of the elapsed ticks, clamped to
// 0-100; 0 when no time passed.
float cpu_usage_between(const CpuTimes& before, const CpuTimes& after);

// One logical CPU, in the order the system numbers them.
struct CpuEntry {
  std::string brand;  // as the system reports it (untrimmed), "" when unknown
};

std::vector<CpuEntry> list_cpus(const std::filesystem::path& root = "/");
// Distinct physical cores; nullopt when the topology cannot be read.
std::optional<std::uint64_t> physical_core_count(const std::filesystem::path& root = "/");

struct DiskInfo {
  std::string name;                    // the mounted device as the system names it
  std::filesystem::path mount_point;   // as mounted (not prefixed by the reader's root)
  std::uint64_t total_bytes = 0;
  std::uint64_t available_bytes = 0;   // free space available to unprivileged users
};

// The mounted file systems that hold files (kernel pseudo file systems, memory-backed ones and
// read-only images are left out), in mount order, one entry per mount point.
std::vector<DiskInfo> list_disks(const std::filesystem::path& root = "/");

// Whole seconds since the system started; 0 when unknown.
std::uint64_t uptime_secs(const std::filesystem::path& root = "/");

struct OsInfo {
  std::optional<std::string> long_version;    // e.g. "Debian GNU/Linux 12 (bookworm)"
  std::optional<std::string> name;            // the kernel's type, e.g. "Linux" or "Darwin"
  std::optional<std::string> version;         // short version, e.g. "12"
  std::optional<std::string> kernel_release;  // e.g. "6.1.0-18-amd64"
};

OsInfo read_os_info(const std::filesystem::path& root = "/");

#ifdef __linux__
// The kernel's texts as the readers above parse them, one function per file, for their tests
// and fuzzers. Any text is taken: what does not parse counts as absent.
std::optional<CpuTimes> parse_proc_stat_cpu(std::string_view proc_stat);
std::size_t count_proc_stat_cpus(std::string_view proc_stat);
MemoryFigures parse_meminfo(std::string_view proc_meminfo);
std::vector<CpuEntry> parse_cpuinfo_cpus(std::string_view proc_cpuinfo);
// Distinct (physical id, core id) pairs; 0 when the text names none.
std::uint64_t count_cpuinfo_cores(std::string_view proc_cpuinfo);
// The mount table's disks as list_disks keeps them (sizes left at 0), escapes undone.
std::vector<DiskInfo> parse_mount_table(std::string_view mounts);
std::uint64_t parse_uptime(std::string_view proc_uptime);
// PRETTY_NAME and VERSION_ID into long_version and version.
void parse_os_release(std::string_view os_release, OsInfo& info);
#endif

}  // namespace vornix
