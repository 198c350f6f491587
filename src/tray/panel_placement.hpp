#pragma once
// Where the panel window goes when the menu-bar item is clicked: centred under the pointer,
// 8 pixels below it, kept 8 pixels inside the monitor's sides and bottom. Physical pixels.
#include <optional>

namespace vornix {

struct PanelSize {
  double width = 0, height = 0;
};

struct MonitorArea {
  double x = 0, y = 0, width = 0, height = 0;
};

struct PanelPosition {
  int x = 0, y = 0;
  bool operator==(const PanelPosition&) const = default;
};

inline constexpr double kPanelMargin = 8;
inline constexpr PanelSize kPanelDefaultSize{380, 600};

// `size` is the panel's outer size (nullopt when it cannot be read: 380 × 600 is assumed);
// `monitor` the monitor holding the pointer (nullopt when there is none or the lookup failed).
PanelPosition panel_position(double pointer_x, double pointer_y, std::optional<PanelSize> size,
                             std::optional<MonitorArea> monitor);

}  // namespace vornix
