/*
 * Checks the menu-bar item's text: a title and a tooltip built from CPU, memory and an optional
 * temperature, and the helpers that round and clamp raw readings first. Most expectations are
 * tables, and each failure prints its input.
 */
#include "tray/metrics_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vornix {
namespace {

// The title uses compact % and ° signs and the tooltip uses spaced units with °C. The temperature
// segment appears whenever a value is given, 0 and negatives included.
TEST(MetricsText, FormatsTitleAndTooltipWithAndWithoutTemperature) {
  EXPECT_EQ(menu_bar_texts(7, 63, std::nullopt),
            (MenuBarTexts{"CPU 7% \u00B7 RAM 63%", "CPU 7 % \u00B7 RAM 63 %"}));
  EXPECT_EQ(menu_bar_texts(7, 63, 41),
            (MenuBarTexts{"CPU 7% \u00B7 RAM 63% \u00B7 41\u00B0", "CPU 7 % \u00B7 RAM 63 % \u00B7 41 \u00B0C"}));
  EXPECT_EQ(menu_bar_texts(0, 0, -5).title, "CPU 0% \u00B7 RAM 0% \u00B7 -5\u00B0");
  EXPECT_EQ(menu_bar_texts(100, 140, 0).tooltip, "CPU 100 % \u00B7 RAM 140 % \u00B7 0 \u00B0C");
}

// Halves move away from zero on both sides, so -2.5 gives -3; NaN gives 0.
TEST(MetricsText, RoundsHalvesAwayFromZero) {
  struct Case {
    double in;
    std::int64_t want;
  };
  const std::vector<Case> cases = {{0.5, 1},   {1.5, 2},   {2.5, 3},   {2.4999, 2}, {-0.5, -1},
                                   {-2.5, -3}, {-2.4, -2}, {41.5, 42}, {0.0, 0},    {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(round_half_away(c.in), c.want) << c.in;
}

TEST(MetricsText, ClampsCpuAndComputesMemoryPercent) {
  struct CpuCase {
    double in;
    std::uint64_t want;
  };
  // CPU is rounded, then held to 0..100: 99.5 becomes 100, 100.4 and infinity stay 100, and
  // negatives and NaN give 0.
  const std::vector<CpuCase> cpu = {{6.5, 7},   {6.49, 6},  {-3, 0}, {-0.4, 0},
                                    {99.5, 100}, {100.4, 100}, {250, 100}, {std::nan(""), 0},
                                    {std::numeric_limits<double>::infinity(), 100}};
  for (const auto& c : cpu) EXPECT_EQ(cpu_figure(c.in), c.want) << c.in;

  struct MemCase {
    std::uint64_t used, total, want;
  };
  // Memory is used/total as a rounded percent: 1/8 is 12.5 and becomes 13. Equal maximal values
  // must still give exactly 100.
  const std::vector<MemCase> mem = {
      {63, 100, 63},
      {1, 8, 13},     // 12.5 rounds up
      {5, 1000, 1},   // 0.5 rounds up
      {4, 1000, 0},
      {0, 0, 0},      // no total: 0
      {150, 100, 150},  // no upper clamp
      {std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max(), 100},
  };
  for (const auto& m : mem) EXPECT_EQ(memory_figure(m.used, m.total), m.want) << m.used << "/" << m.total;
}

TEST(MetricsText, ReducesRawReadings) {
  // 6.5 rounds to 7 and 630/1000 gives 63. In the last case -1 becomes 0, a total of 0 gives 0,
  // and -0.5 rounds to -1.
  EXPECT_EQ(menu_bar_texts_from(6.5, 630, 1000, std::nullopt).title, "CPU 7% \u00B7 RAM 63%");
  EXPECT_EQ(menu_bar_texts_from(6.5, 630, 1000, 40.5).title, "CPU 7% \u00B7 RAM 63% \u00B7 41\u00B0");
  EXPECT_EQ(menu_bar_texts_from(-1, 1, 0, -0.5).tooltip, "CPU 0 % \u00B7 RAM 0 % \u00B7 -1 \u00B0C");
}

}  // namespace
}  // namespace vornix
