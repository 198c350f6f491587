#pragma once
// The machine's temperatures reduced to one headline figure in degrees Celsius, shown by the
// system statistics and the menu-bar text.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/sensors.hpp"

namespace vornix {

// The plausible readings (above 0 and below 130 °C) in the order the system lists its sensors.
// Never fails: an empty list means no sensor gave a usable reading.
std::vector<TemperatureReading> read_temperatures(const std::filesystem::path& root = "/");

// The headline of some readings: the mean of those named "tdie", else of the CPU/GPU/SoC
// sensors, else of all; rounded to one decimal, halves away from zero. nullopt when empty.
std::optional<double> headline_of(const std::vector<TemperatureReading>& readings);

// headline_of(read_temperatures(root)).
std::optional<double> headline_temperature(const std::filesystem::path& root = "/");

}  // namespace vornix
