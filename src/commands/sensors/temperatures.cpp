/*
 * Keeps the sensor readings in a plausible range and reduces them to one figure: the mean of die
 * sensors if there are any, else of chip sensors, else of every reading, rounded to tenths.
 */
#include "commands/sensors/temperatures.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace vornix {

namespace {

// Sensor families in order of preference; names are matched case-sensitively by substring.
constexpr std::array<std::string_view, 1> kDieNames = {"tdie"};
// "SOC" and "SoC" are both listed because matching is case-sensitive.
constexpr std::array<std::string_view, 6> kChipNames = {"CPU", "SOC", "SoC", "GPU", "PMGR", "PMU"};

template <std::size_t N>
bool named_any(const TemperatureReading& r, const std::array<std::string_view, N>& patterns) {
  for (const auto p : patterns) {
    // A substring match, so "CPU" also matches a name such as "CPU core 1".
    if (r.name.find(p) != std::string::npos) return true;
  }
  return false;
}

template <class Pred>
std::optional<double> mean_where(const std::vector<TemperatureReading>& readings, Pred pred) {
  double sum = 0;
  std::size_t n = 0;
  for (const auto& r : readings) {
    if (!pred(r)) continue;
    sum += r.celsius;
    ++n;
  }
  // With no matching reading, nullopt lets headline_of fall through to the next family.
  if (n == 0) return std::nullopt;
  return sum / static_cast<double>(n);
}

}  // namespace

std::vector<TemperatureReading> read_temperatures(const std::filesystem::path& root) {
  std::vector<TemperatureReading> out;
  for (auto& r : read_sensor_readings(root)) {
    // Comparisons with NaN are false, so NaN is dropped along with 0, negatives and 130+.
    if (r.celsius > 0.0 && r.celsius < 130.0) out.push_back(std::move(r));
  }
  return out;
}

std::optional<double> headline_of(const std::vector<TemperatureReading>& readings) {
  auto mean = mean_where(readings, [](const TemperatureReading& r) { return named_any(r, kDieNames); });
  if (!mean) mean = mean_where(readings, [](const TemperatureReading& r) { return named_any(r, kChipNames); });
  if (!mean) mean = mean_where(readings, [](const TemperatureReading&) { return true; });
  if (!mean) return std::nullopt;
  // Example: a mean of 45.25 becomes 452.5, rounds to 453, and is returned as 45.3.
  return std::round(*mean * 10.0) / 10.0;  // std::round takes halves away from zero
}

std::optional<double> headline_temperature(const std::filesystem::path& root) {
  return headline_of(read_temperatures(root));
}

}  // namespace vornix
