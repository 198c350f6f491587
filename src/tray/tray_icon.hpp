#pragma once
// The menu-bar item's icon: nine white rounded squares in a 3 × 3 grid on a transparent
// background, 60 × 44 pixels. Every visible pixel is pure white; only the alpha varies.
#include <cstdint>
#include <vector>

namespace vornix {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // row-major, 4 bytes a pixel, not premultiplied
};

inline constexpr int kTrayIconWidth = 60;
inline constexpr int kTrayIconHeight = 44;

RgbaImage tray_icon();

// The same pixels as ARGB32 in network byte order, the form status-notifier hosts take.
std::vector<std::uint8_t> to_argb32_big_endian(const RgbaImage& img);

}  // namespace vornix
