// Linux: /sys/class/hwmon/hwmon<N>/temp<K>_input in millidegrees Celsius, named by
// temp<K>_label or, failing that, by the monitor's "name" file.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/kernel_text.hpp"
#include "platform/list_names.hpp"
#include "platform/sensors.hpp"

namespace vornix {

namespace fs = std::filesystem;

namespace {

// N for "<prefix>N<suffix>", nullopt for any other name.
std::optional<std::uint64_t> numbered(std::string_view name, std::string_view prefix, std::string_view suffix) {
  if (name.size() <= prefix.size() + suffix.size()) return std::nullopt;
  if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix) return std::nullopt;
  return parse_u64(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
}

// The entries of a folder named "<prefix>N<suffix>", ordered by N.
std::vector<std::pair<std::uint64_t, fs::path>> numbered_entries(const fs::path& dir, std::string_view prefix,
                                                                 std::string_view suffix) {
  std::vector<std::pair<std::uint64_t, fs::path>> out;
  const auto names = list_names(dir);
  if (!names) return out;
  for (const std::string& name : *names)
    if (const auto n = numbered(name, prefix, suffix)) out.emplace_back(*n, dir / name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<TemperatureReading> read_sensor_readings(const fs::path& root) {
  std::vector<TemperatureReading> out;
  for (const auto& hwmon : numbered_entries(root / "sys/class/hwmon", "hwmon", "")) {
    const fs::path& monitor = hwmon.second;
    const std::string chip = read_value(monitor / "name").value_or("");
    for (const auto& [k, input] : numbered_entries(monitor, "temp", "_input")) {
      const auto milli = read_i64(input);
      if (!milli) continue;  // a sensor that cannot be read right now
      const auto label = read_value(monitor / ("temp" + std::to_string(k) + "_label"));
      out.push_back({label && !label->empty() ? *label : chip, static_cast<double>(*milli) / 1000.0});
    }
  }
  return out;
}

}  // namespace vornix
