/*
 * Reorders each pixel's bytes from R,G,B,A to A,R,G,B; any trailing partial pixel stays zero.
 */
#include "platform/rgba_image.hpp"

namespace vornix {

std::vector<std::uint8_t> to_argb32_big_endian(const RgbaImage& img) {
  std::vector<std::uint8_t> out(img.rgba.size());
  for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    // For example, the bytes 10,20,30,255 come out as 255,10,20,30.
    out[i] = img.rgba[i + 3];
    out[i + 1] = img.rgba[i];
    out[i + 2] = img.rgba[i + 1];
    out[i + 3] = img.rgba[i + 2];
  }
  return out;
}

}  // namespace vornix
