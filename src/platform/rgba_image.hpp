#pragma once
// An image as the desktop's menu bar takes it.
#include <cstdint>
#include <vector>

namespace vornix {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // row-major, 4 bytes a pixel, not premultiplied
};

// The same pixels as ARGB32 in network byte order, the form status-notifier hosts take.
std::vector<std::uint8_t> to_argb32_big_endian(const RgbaImage& img);

}  // namespace vornix
