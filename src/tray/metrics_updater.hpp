#pragma once
// The thread that keeps the menu-bar texts current: first about 200 ms after start, then every
// 2 seconds. It runs for the life of the process.
#include <functional>
#include <optional>

#include "tray/metrics_text.hpp"

namespace vornix {

using MenuBarTextSink = std::function<void(const MenuBarTexts&)>;
using TemperatureSource = std::function<std::optional<double>()>;

void spawn_metrics_updater(MenuBarTextSink set_texts, TemperatureSource temperature);

}  // namespace vornix
