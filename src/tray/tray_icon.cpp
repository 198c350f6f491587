#include "tray/tray_icon.hpp"

#include <algorithm>
#include <cmath>

namespace vornix {
namespace {

constexpr int kCell = 12;     // side of one square
constexpr int kGap = 4;       // space between squares
constexpr double kRadius = 3;  // corner radius
constexpr int kSamples = 4;   // per axis, for smooth corners

// Whether a point lies inside a rounded square whose top-left corner is (x0, y0).
bool inside_rounded(double x, double y, double x0, double y0) {
  const double x1 = x0 + kCell, y1 = y0 + kCell;
  if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
  const double cx = std::clamp(x, x0 + kRadius, x1 - kRadius);
  const double cy = std::clamp(y, y0 + kRadius, y1 - kRadius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kRadius * kRadius;
}

}  // namespace

RgbaImage tray_icon() {
  RgbaImage img;
  img.width = kTrayIconWidth;
  img.height = kTrayIconHeight;
  img.rgba.assign(static_cast<std::size_t>(img.width * img.height * 4), 0);
  const int grid = 3 * kCell + 2 * kGap;  // 44: the full height
  const int left = (img.width - grid) / 2;
  const int top = (img.height - grid) / 2;
  for (int py = 0; py < img.height; ++py) {
    for (int px = 0; px < img.width; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = px + (sx + 0.5) / kSamples, y = py + (sy + 0.5) / kSamples;
          for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
              if (inside_rounded(x, y, left + c * (kCell + kGap), top + r * (kCell + kGap))) ++hits;
        }
      }
      if (hits == 0) continue;
      std::uint8_t* p = &img.rgba[static_cast<std::size_t>((py * img.width + px) * 4)];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(255.0 * hits / (kSamples * kSamples)));
    }
  }
  return img;
}

}  // namespace vornix
