/*
 * Tests how hwmon sensor files under a chosen root become readings, and how those readings become
 * one headline temperature. headline_of averages the die sensors if there are any, otherwise the
 * chip sensors, otherwise all readings, and rounds the mean to one decimal. read_temperatures
 * keeps only values strictly between 0 and 130 degrees. headline_temperature joins the two over a
 * root folder, so a reading dropped by the range check never takes part in choosing a group.
 */
#include "commands/sensors/temperatures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::scratch_dir;
using testing::write_text;
namespace fs = std::filesystem;

TEST(HeadlineOf, PrefersDieThenChipSensorsThenAllAndRoundsToOneDecimal) {
  struct C {
    const char* why;
    std::vector<TemperatureReading> readings;
    std::optional<double> headline;
  };
  // Worked cases: 40.0 and 42.5 average to 41.25, which gives 41.3. In the pattern row every name
  // except lowercase gpu matches, and (40+42+44+46+48)/5 = 44.0. In the case-sensitive row Tdie
  // and cpu match nothing, so all three readings average (70+30+20)/3 = 40.0.
  const std::vector<C> cases = {
      {"die sensors win over chip sensors", {{"PMU tdie 1", 40.0}, {"PMU tdie 2", 42.0}, {"GPU", 60.0}}, 41.0},
      {"chip sensors win over the rest", {{"CPU core 1", 50.04}, {"battery", 30.0}}, 50.0},
      {"otherwise the mean of all", {{"NAND", 35.0}, {"battery", 30.0}}, 32.5},
      {"a mean of 41.25 rounds up", {{"x", 40.0}, {"y", 42.5}}, 41.3},
      {"a mean of 41.24 rounds down", {{"x", 41.24}}, 41.2},
      {"every chip pattern counts",
       {{"SOC MTR", 40.0}, {"SoC die", 42.0}, {"PMGR SOC", 44.0}, {"gpu", 99.0}, {"PMU2", 46.0}, {"A GPU", 48.0}},
       44.0},
      {"patterns are case-sensitive", {{"Tdie", 70.0}, {"cpu", 30.0}, {"NAND", 20.0}}, 40.0},
      {"unnamed sensors count in the mean of all", {{"", 20.0}, {"", 21.0}}, 20.5},
      {"no readings", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto h = headline_of(c.readings);
    ASSERT_EQ(h.has_value(), c.headline.has_value()) << c.why;
    if (h) {
      EXPECT_DOUBLE_EQ(*h, *c.headline) << c.why;
    }
  }
}

// Writes one sensor in hwmon layout: tempN_label and tempN_input under hwmonM, with the input in
// millidegrees and a trailing newline.
void sensor(const fs::path& root, int monitor, int index, const std::string& label, long milli) {
  const fs::path dir = root / "sys/class/hwmon" / ("hwmon" + std::to_string(monitor));
  write_text(dir / ("temp" + std::to_string(index) + "_label"), label + "\n");
  write_text(dir / ("temp" + std::to_string(index) + "_input"), std::to_string(milli) + "\n");
}

TEST(ReadTemperatures, KeepsOnlyReadingsAboveZeroAndBelow130) {
  const fs::path root = scratch_dir("temps");
  sensor(root, 0, 1, "zero", 0);
  sensor(root, 0, 2, "negative", -1000);
  sensor(root, 0, 3, "just above zero", 1);
  sensor(root, 0, 4, "hot", 129999);
  sensor(root, 0, 5, "limit", 130000);
  sensor(root, 0, 6, "broken", 255000);
  sensor(root, 1, 1, "normal", 45500);
  std::vector<std::pair<std::string, double>> got;
  for (const auto& r : read_temperatures(root)) got.emplace_back(r.name, r.celsius);
  // Zero, negative, 130000 and 255000 are dropped. 1 millidegree is kept as 0.001. Readings come
  // out in monitor order, then index order.
  const std::vector<std::pair<std::string, double>> want = {
      {"just above zero", 0.001}, {"hot", 129.999}, {"normal", 45.5}};
  EXPECT_EQ(got, want);
}

TEST(HeadlineTemperature, ReadsTheSensorsOfTheSystem) {
  const fs::path root = scratch_dir("headline");
  sensor(root, 0, 1, "PMU tdie 1", 40000);
  sensor(root, 0, 2, "PMU tdie 2", 42000);
  sensor(root, 0, 3, "PMU tdie 3", 130000);  // dropped before the mean
  sensor(root, 1, 1, "GPU", 60000);
  // The die sensors at 40 and 42 average to 41.0, and the GPU chip reading is not used.
  EXPECT_EQ(headline_temperature(root), 41.0);

  // A discarded die sensor does not hold the group: the chip sensors decide.
  const fs::path chip = scratch_dir("headline-chip");
  sensor(chip, 0, 1, "tdie", 0);
  sensor(chip, 0, 2, "CPU core 1", 50040);
  sensor(chip, 0, 3, "battery", 30000);
  EXPECT_EQ(headline_temperature(chip), 50.0);

  // An empty root gives no readings, so there is no headline.
  EXPECT_EQ(headline_temperature(scratch_dir("headline-none")), std::nullopt);
}

}  // namespace
}  // namespace vornix
