#pragma once
// The texts the menu-bar item shows: CPU and memory load, and the temperature when there is one.
#include <cstdint>
#include <optional>
#include <string>

namespace vornix {

struct MenuBarTexts {
  std::string title;    // next to the icon: "CPU 7% · RAM 63% · 41°"
  std::string tooltip;  // "CPU 7 % · RAM 63 % · 41 °C"
  bool operator==(const MenuBarTexts&) const = default;
};

// Nearest integer, halves away from zero (2.5 → 3, −2.5 → −3).
std::int64_t round_half_away(double v);

// Overall CPU usage in percent, rounded and held within 0..100 (NaN counts as 0).
std::uint64_t cpu_figure(double usage_percent);
// 100 × used / total rounded, 0 when total is 0; no upper bound (used may exceed total).
std::uint64_t memory_figure(std::uint64_t used_bytes, std::uint64_t total_bytes);
// Degrees Celsius rounded.
std::int64_t temperature_figure(double celsius);

MenuBarTexts menu_bar_texts(std::uint64_t cpu, std::uint64_t mem, std::optional<std::int64_t> temp);

// The whole reduction from raw readings to the texts.
MenuBarTexts menu_bar_texts_from(double cpu_usage_percent, std::uint64_t used_bytes, std::uint64_t total_bytes,
                                 std::optional<double> temperature_c);

}  // namespace vornix
