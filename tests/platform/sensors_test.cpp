/*
 * Tests read_sensor_readings against a fake sysfs hwmon tree built under a scratch root, so the
 * reader is given that root instead of "/". Each temperature input file becomes one reading in
 * millidegrees divided by 1000, and monitors and sensors come out in numeric order of their
 * directory and file indexes. A sensor is named by its label, or by the monitor's name when the
 * label is missing or empty.
 */
#include "platform/sensors.hpp"

#include <gtest/gtest.h>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::scratch_dir;
using testing::write_text;
namespace fs = std::filesystem;

TEST(ReadSensorReadings, ListsEveryMonitorInNumericOrderNamedByLabel) {
  const fs::path root = scratch_dir("hwmon");
  const fs::path h = root / "sys/class/hwmon";
  // hwmon10 is written first and must still come last: 0, 1, 2, 10 is numeric order, not the
  // string order 0, 1, 10, 2.
  write_text(h / "hwmon10/name", "nvme\n");
  write_text(h / "hwmon10/temp1_label", "Composite\n");
  write_text(h / "hwmon10/temp1_input", "38850\n");
  write_text(h / "hwmon2/name", "k10temp\n");
  // temp10 must follow temp2 inside hwmon2 for the same numeric reason.
  write_text(h / "hwmon2/temp10_label", "Tccd1\n");
  write_text(h / "hwmon2/temp10_input", "51250\n");
  write_text(h / "hwmon2/temp2_label", "Tdie\n");
  write_text(h / "hwmon2/temp2_input", "52000\n");
  write_text(h / "hwmon2/temp2_crit", "100000\n");
  write_text(h / "hwmon2/temp3_input", "garbage\n");  // unreadable reading: skipped
  write_text(h / "hwmon0/name", "acpitz\n");
  write_text(h / "hwmon0/temp1_input", "27800\n");   // no label: the monitor's name
  write_text(h / "hwmon0/temp2_input", "-5000\n");   // implausible values are the caller's concern
  write_text(h / "hwmon0/temp3_label", "\n");
  write_text(h / "hwmon0/temp3_input", "0\n");
  // With neither label nor monitor name the reading is named by the empty string; the fan input is
  // not a temperature and is left out.
  write_text(h / "hwmon1/temp1_input", "30000\n");   // no name at all
  write_text(h / "hwmon1/fan1_input", "1200\n");
  // A directory without a numeric suffix holds no readings and adds nothing.
  fs::create_directories(h / "hwmonX");

  const auto got = read_sensor_readings(root);
  std::vector<std::pair<std::string, double>> pairs;
  for (const auto& r : got) pairs.emplace_back(r.name, r.celsius);
  // Example: 38850 / 1000 = 38.85 for the nvme Composite sensor.
  const std::vector<std::pair<std::string, double>> want = {
      {"acpitz", 27.8}, {"acpitz", -5.0}, {"acpitz", 0.0}, {"", 30.0},
      {"Tdie", 52.0},   {"Tccd1", 51.25}, {"Composite", 38.85},
  };
  EXPECT_EQ(pairs, want);
}

// A root with no hwmon directory, and a monitor that has a name but no temperature inputs, both
// give an empty list.
TEST(ReadSensorReadings, NoMonitorsGiveNothing) {
  EXPECT_TRUE(read_sensor_readings(scratch_dir("hwmon-none")).empty());
  const fs::path empty = scratch_dir("hwmon-empty");
  fs::create_directories(empty / "sys/class/hwmon/hwmon0");
  write_text(empty / "sys/class/hwmon/hwmon0/name", "battery\n");
  EXPECT_TRUE(read_sensor_readings(empty).empty());
}

}  // namespace
}  // namespace vornix
