/*
 * Builds the dashboard's stats record. The collect functions read from the system under
 * StatsSources.root, and the matching _from functions shape those readings into JSON, so the
 * shaping can be exercised with given figures. system_stats calls them in the order volumes,
 * memory, CPU and battery, then adds the uptime. The CPU step sleeps for cpu_interval between two
 * usage refreshes, so the whole call takes at least that long.
 */
#include "commands/stats/system_stats.hpp"

#include <algorithm>
#include <string_view>
#include <thread>

#include "base/json_number.hpp"
#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "commands/sensors/temperatures.hpp"
#include "platform/kernel_text.hpp"

namespace vornix {

Json volume_stats_from(const std::vector<DiskInfo>& disks) {
  Json out = Json::array();
  for (const auto& d : disks) {
    if (d.total_bytes == 0) continue;  // nothing to show for an empty or unreadable volume
    const std::string mount_point = path_text(d.mount_point);
    // usedBytes uses saturating subtraction, so an available figure above the total gives 0
    // instead of wrapping. isPrimary is true only for the volume mounted at "/".
    out.push_back(Json{
        {"name", utf8_lossy(d.name)},
        {"mountPoint", mount_point},
        {"totalBytes", d.total_bytes},
        {"availableBytes", d.available_bytes},
        {"usedBytes", sat_sub(d.total_bytes, d.available_bytes)},
        {"isPrimary", mount_point == "/"},
    });
  }
  return out;
}

// Used over total, capped at 1 and 0 when the total is 0. For example, 6 GiB used of 8 GiB gives
// 0.75.
Json memory_stat_from(const MemoryFigures& m) {
  const double pressure =
      m.total_bytes == 0 ? 0.0
                         : std::min(1.0, static_cast<double>(m.used_bytes) / static_cast<double>(m.total_bytes));
  return Json{{"usedBytes", m.used_bytes}, {"totalBytes", m.total_bytes}, {"pressure", pressure}};
}

// The brand comes from the first CPU entry, trimmed, and is "Unknown CPU" when there is no entry
// or it is blank. coreCount prefers the physical count and otherwise falls back to the number of
// CPU entries, so 8 entries with no physical count gives 8.
Json cpu_stat_from(float usage_percent, const std::vector<CpuEntry>& cpus, std::optional<std::uint64_t> physical_cores,
                   std::optional<double> temperature_c) {
  std::string brand = cpus.empty() ? std::string() : std::string(trim_space(cpus.front().brand));
  if (brand.empty()) brand = "Unknown CPU";
  return Json{
      {"usagePercent", json_f32(usage_percent)},
      {"coreCount", physical_cores.value_or(cpus.size())},
      {"brand", utf8_lossy(brand)},
      {"temperatureC", temperature_c ? json_f32(static_cast<float>(*temperature_c)) : Json(nullptr)},
  };
}

// Gives null when the listing failed, found nothing, or its first battery could not be read. Only
// the first battery is reported. The charge and health fractions are scaled to percentages, so
// 0.82 becomes 82.
Json battery_stat_from(const Result<std::vector<Result<BatteryInfo>>>& batteries) {
  if (!batteries || batteries->empty() || !batteries->front()) return nullptr;
  const BatteryInfo& b = *batteries->front();
  return Json{
      {"chargePercent", json_f32(static_cast<float>(b.state_of_charge * 100.0))},
      {"state", battery_state_name(b.state)},
      {"cycleCount", json_or_null(b.cycle_count)},
      {"healthPercent", json_f32(static_cast<float>(b.state_of_health * 100.0))},
  };
}

Json collect_volumes(const StatsSources& src) { return volume_stats_from(list_disks(src.root)); }

Json collect_memory(const StatsSources& src) {
  SystemSnapshot snap = new_snapshot(src.root);
  refresh_memory(snap);
  return memory_stat_from(snap.memory);
}

// Two usage refreshes are taken cpu_interval apart, and the usage is read after the second one.
Json collect_cpu(const StatsSources& src) {
  SystemSnapshot snap = new_snapshot(src.root);
  refresh_cpu_usage(snap);
  std::this_thread::sleep_for(src.cpu_interval);
  refresh_cpu_usage(snap);
  return cpu_stat_from(snap.cpu_usage, list_cpus(src.root), physical_core_count(src.root),
                       headline_temperature(src.root));
}

Json collect_battery(const StatsSources& src) { return battery_stat_from(list_batteries(src.root)); }

Json system_stats(const StatsSources& src) {
  Json volumes = collect_volumes(src);
  Json memory = collect_memory(src);
  Json cpu = collect_cpu(src);
  Json battery = collect_battery(src);
  return Json{
      {"volumes", std::move(volumes)},
      {"memory", std::move(memory)},
      {"cpu", std::move(cpu)},
      {"battery", std::move(battery)},
      {"uptimeSecs", uptime_secs(src.root)},
  };
}

// Uses the default sources, root "/" and a 200 ms CPU window. The arguments and the app handle are
// not used.
Result<Json> get_system_stats_command(const Args&, const AppHandle&) { return system_stats(); }

}  // namespace vornix
