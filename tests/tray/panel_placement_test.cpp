/*
 * Checks where the tray panel opens for a pointer position, an optional panel size and an optional
 * monitor area. One table covers centring, edge margins, several monitors, missing inputs and
 * fractional coordinates.
 */
#include "tray/panel_placement.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(PanelPlacement, KeepsThePanelInsideTheMonitorUnderThePointer) {
  const MonitorArea screen{0, 0, 1920, 1080};
  const PanelSize panel{380, 600};
  // Where limits conflict, left and top win: a 300-wide monitor puts x at 8, and a 500-high one
  // puts y at 0.
  struct Case {
    const char* what;
    double x, y;
    std::optional<PanelSize> size;
    std::optional<MonitorArea> monitor;
    PanelPosition want;
  };
  // Pointer x 960 minus half of 380 gives 770, and y 12 plus 8 gives 20. Near the right edge, x is
  // capped at 1920 - 380 - 8 = 1532.
  const std::vector<Case> cases = {
      {"centred under the pointer, 8 px below", 960, 12, panel, screen, {770, 20}},
      {"far right: 8 px from the right edge", 1915, 10, panel, screen, {1920 - 380 - 8, 18}},
      {"far left: 8 px from the left edge", 3, 10, panel, screen, {8, 18}},
      {"near the bottom: 8 px above the bottom edge", 960, 1000, panel, screen, {770, 1080 - 600 - 8}},
      {"narrow monitor: the left margin wins", 150, 10, panel, MonitorArea{0, 0, 300, 1080}, {8, 18}},
      {"short monitor: starts at its top, never above", 150, 10, panel, MonitorArea{0, 0, 1920, 500}, {8, 0}},
      {"second monitor to the right", 2000, 10, panel, MonitorArea{1920, 0, 1280, 1024}, {1928, 18}},
      {"second monitor's right edge", 3199, 10, panel, MonitorArea{1920, 0, 1280, 1024}, {3200 - 380 - 8, 18}},
      {"monitor above the primary (negative y)", 960, -1070, panel, MonitorArea{0, -1080, 1920, 1080}, {770, -1062}},
      {"no monitor: no clamping", 1915, 10, panel, std::nullopt, {1725, 18}},
      {"no monitor at the far left: may go off screen", 3, 10, panel, std::nullopt, {-187, 18}},
      {"size unreadable: 380 x 600 assumed", 1915, 10, std::nullopt, screen, {1532, 18}},
      {"size unreadable, no monitor", 500, 20, std::nullopt, std::nullopt, {310, 28}},
      {"other panel size", 1915, 10, PanelSize{400, 300}, screen, {1512, 18}},
      {"fractions truncate toward zero", 100.9, 10.7, PanelSize{101, 600}, std::nullopt, {50, 18}},
      {"negative fractions truncate toward zero", -0.5, -20.9, PanelSize{380, 600}, std::nullopt, {-190, -12}},
  };
  // Without a monitor only centring applies, so x 3 gives 3 - 190 = -187, and a missing size falls
  // back to 380 by 600. Fractional inputs give whole positions toward zero: 100.9 with width 101
  // gives 50, and y -20.9 gives -12.
  for (const auto& c : cases) EXPECT_EQ(panel_position(c.x, c.y, c.size, c.monitor), c.want) << c.what;
}

}  // namespace
}  // namespace vornix
