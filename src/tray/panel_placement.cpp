#include "tray/panel_placement.hpp"

#include <algorithm>

namespace vornix {

PanelPosition panel_position(double pointer_x, double pointer_y, std::optional<PanelSize> size,
                             std::optional<MonitorArea> monitor) {
  const PanelSize s = size.value_or(kPanelDefaultSize);
  double px = pointer_x - s.width / 2;
  double py = pointer_y + kPanelMargin;
  if (monitor) {
    const MonitorArea& m = *monitor;
    const double lo = m.x + kPanelMargin;
    // On a monitor narrower than the panel the left margin wins.
    const double hi = std::max(lo, m.x + m.width - s.width - kPanelMargin);
    px = std::clamp(px, lo, hi);
    // Only the bottom edge is kept; a panel taller than the monitor starts at its top.
    py = std::min(py, std::max(m.y, m.y + m.height - s.height - kPanelMargin));
  }
  // Truncation toward zero, as the window system takes integers.
  return PanelPosition{static_cast<int>(px), static_cast<int>(py)};
}

}  // namespace vornix
