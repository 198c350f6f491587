#pragma once
// The menu-bar item's icon: nine white rounded squares in a 3 × 3 grid on a transparent
// background, 60 × 44 pixels. Every visible pixel is pure white; only the alpha varies.
#include "platform/rgba_image.hpp"

namespace vornix {

inline constexpr int kTrayIconWidth = 60;
inline constexpr int kTrayIconHeight = 44;

RgbaImage tray_icon();

}  // namespace vornix
