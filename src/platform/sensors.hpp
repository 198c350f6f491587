#pragma once
// The temperature-sensor reader: every temperature the hardware reports, named so that sensors
// of the same part can be told apart (names containing "CPU", "GPU", "tdie", ...).
//
// macOS: the IOKit HID event system (the name is the service's "Product"). Linux: the kernel's
// hardware monitors under <root>/sys/class/hwmon ("/" in production); the name is the reading's
// label, or the monitor's own name when the reading has no label.
#include <filesystem>
#include <string>
#include <vector>

namespace vornix {

struct TemperatureReading {
  std::string name;  // "" when the sensor has no name
  double celsius = 0;
};

// Every reading in the order the system lists its sensors, unfiltered (implausible values
// included). Never fails: no sensor gives an empty list.
std::vector<TemperatureReading> read_sensor_readings(const std::filesystem::path& root = "/");

}  // namespace vornix
