/*
 * Reduces raw CPU, memory and temperature readings to whole numbers and formats them into the
 * menu-bar title and tooltip. round_half_away is the shared rounding step and maps NaN and
 * out-of-range doubles into int64. The three figure functions apply it, and menu_bar_texts_from
 * passes their results to menu_bar_texts.
 */
#include "tray/metrics_text.hpp"

#include <cmath>
#include <limits>

namespace vornix {

std::int64_t round_half_away(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::round(v);  // std::round already rounds halves away from zero
  // 9.2e18 lies just below 2^63 (about 9.22e18), so values at or beyond it saturate instead of
  // overflowing the cast below.
  if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::uint64_t cpu_figure(double usage_percent) {
  const std::int64_t r = round_half_away(usage_percent);
  // For example, -0.4 gives 0, while 99.6 and 100.4 both round to 100.
  if (r < 0) return 0;
  if (r > 100) return 100;
  return static_cast<std::uint64_t>(r);
}

std::uint64_t memory_figure(std::uint64_t used_bytes, std::uint64_t total_bytes) {
  if (total_bytes == 0) return 0;
  // The division is done in double so large byte counts cannot overflow; 6 GiB used of 16 GiB
  // gives 37.5, which rounds to 38.
  const double pct = 100.0 * static_cast<double>(used_bytes) / static_cast<double>(total_bytes);
  // Both inputs are unsigned and total is non-zero, so pct is never negative and the unsigned cast
  // keeps the rounded value.
  return static_cast<std::uint64_t>(round_half_away(pct));
}

std::int64_t temperature_figure(double celsius) { return round_half_away(celsius); }

MenuBarTexts menu_bar_texts(std::uint64_t cpu, std::uint64_t mem, std::optional<std::int64_t> temp) {
  const std::string c = std::to_string(cpu), m = std::to_string(mem);
  MenuBarTexts t;
  // The title puts the percent sign against the number and the tooltip spaces it; both join their
  // parts with a middle dot.
  t.title = "CPU " + c + "% \u00B7 RAM " + m + "%";
  t.tooltip = "CPU " + c + " % \u00B7 RAM " + m + " %";
  if (temp) {
    const std::string d = std::to_string(*temp);
    t.title += " \u00B7 " + d + "\u00B0";
    t.tooltip += " \u00B7 " + d + " \u00B0C";
  }
  return t;
}

MenuBarTexts menu_bar_texts_from(double cpu_usage_percent, std::uint64_t used_bytes, std::uint64_t total_bytes,
                                 std::optional<double> temperature_c) {
  std::optional<std::int64_t> temp;
  if (temperature_c) temp = temperature_figure(*temperature_c);
  return menu_bar_texts(cpu_figure(cpu_usage_percent), memory_figure(used_bytes, total_bytes), temp);
}

}  // namespace vornix
