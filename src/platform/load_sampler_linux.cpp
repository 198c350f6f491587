/*
 * Reads system load from the kernel's text files. The first line of /proc/stat becomes busy and
 * total clock ticks, and /proc/meminfo becomes total and used bytes, all added and multiplied with
 * saturation. `refresh_cpu` shifts the current reading into `previous` before storing the new one,
 * so a usage figure needs two successful refreshes. Both refresh functions leave the snapshot as
 * it was when a file cannot be read or parsed.
 */
#include <charconv>
#include <string>
#include <vector>

#include "lib/atomic_file.hpp"
#include "lib/saturating.hpp"
#include "platform/load_sampler.hpp"

namespace vornix {
namespace {

std::string_view first_line(std::string_view text) {
  const auto nl = text.find('\n');
  return nl == std::string_view::npos ? text : text.substr(0, nl);
}

// Whitespace-separated unsigned numbers after the first word of a line.
std::vector<std::uint64_t> numbers_after_label(std::string_view line) {
  std::vector<std::uint64_t> out;
  // Scanning starts at the first blank, so the label is never read as a number; a line with no
  // blank gives an empty list.
  std::size_t i = line.find_first_of(" \t");
  while (i != std::string_view::npos && i < line.size()) {
    i = line.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) break;
    std::uint64_t v = 0;
    auto [p, ec] = std::from_chars(line.data() + i, line.data() + line.size(), v);
    // Parsing stops at the first token that is not a number: "MemTotal:  16384 kB" gives [16384],
    // because "kB" fails.
    if (ec != std::errc()) break;
    out.push_back(v);
    i = static_cast<std::size_t>(p - line.data());
  }
  return out;
}

std::optional<std::uint64_t> meminfo_kib(std::string_view text, std::string_view key) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto nl = text.find('\n', pos);
    const std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // The colon must come right after the key, so a key does not match a longer label that only
    // begins with it.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
      auto nums = numbers_after_label(line);
      if (nums.empty()) return std::nullopt;
      return nums[0];
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CpuTimes> parse_cpu_times(std::string_view proc_stat) {
  const std::string_view line = first_line(proc_stat);
  // Only the aggregate "cpu" line is accepted, not a per-CPU line or some other first line.
  if (line.substr(0, 4) != "cpu " && line.substr(0, 4) != "cpu\t") return std::nullopt;
  const auto n = numbers_after_label(line);
  if (n.size() < 4) return std::nullopt;
  // user nice system idle iowait irq softirq steal; guest time is already inside user.
  CpuTimes t;
  // At most the first eight fields are summed. For example, "cpu 100 5 50 800 20" gives a total of
  // 975, an idle of 800+20=820 and a busy of 155.
  for (std::size_t i = 0; i < n.size() && i < 8; ++i) t.total = sat_add(t.total, n[i]);
  std::uint64_t idle = n[3];
  if (n.size() > 4) idle = sat_add(idle, n[4]);
  t.busy = t.total >= idle ? t.total - idle : 0;
  return t;
}

std::optional<MemoryFigures> parse_meminfo(std::string_view meminfo) {
  const auto total = meminfo_kib(meminfo, "MemTotal");
  if (!total) return std::nullopt;
  std::optional<std::uint64_t> available = meminfo_kib(meminfo, "MemAvailable");
  if (!available) {
    // Older kernels: free memory plus what the page cache can give back.
    available = sat_add(sat_add(meminfo_kib(meminfo, "MemFree").value_or(0), meminfo_kib(meminfo, "Buffers").value_or(0)),
                        meminfo_kib(meminfo, "Cached").value_or(0));
  }
  MemoryFigures m;
  m.total_bytes = sat_mul(*total, std::uint64_t{1024});
  const std::uint64_t avail_bytes = sat_mul(*available, std::uint64_t{1024});
  // Used memory is what is not available, clamped at 0 if the reported available figure exceeds
  // the total.
  m.used_bytes = m.total_bytes >= avail_bytes ? m.total_bytes - avail_bytes : 0;
  return m;
}

double cpu_usage_between(const CpuTimes& before, const CpuTimes& after) {
  // A counter that did not advance or went back (a reset, or a bad read) gives 0 instead of a
  // negative or divide-by-zero result.
  if (after.total <= before.total || after.busy < before.busy) return 0;
  const double dt = static_cast<double>(after.total - before.total);
  const double db = static_cast<double>(after.busy - before.busy);
  return 100.0 * db / dt;
}

void refresh_cpu(LoadSnapshot& s) {
  const auto text = read_file("/proc/stat");
  const auto now = text ? parse_cpu_times(*text) : std::nullopt;
  if (!now) return;
  // Only a successful parse shifts the readings, so the first refresh reports 0 and a failed read
  // keeps the last pair.
  s.previous = s.current;
  s.current = now;
  s.cpu_usage_percent = s.previous ? cpu_usage_between(*s.previous, *s.current) : 0;
}

void refresh_memory(LoadSnapshot& s) {
  const auto text = read_file("/proc/meminfo");
  if (auto m = text ? parse_meminfo(*text) : std::nullopt) s.memory = *m;
}

}  // namespace vornix
