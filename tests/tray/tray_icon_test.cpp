#include "tray/tray_icon.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

std::uint8_t alpha(const RgbaImage& img, int x, int y) { return img.rgba[static_cast<std::size_t>((y * img.width + x) * 4 + 3)]; }

TEST(TrayIcon, IsANineSquareWhiteGridOnTransparency) {
  const RgbaImage img = tray_icon();
  ASSERT_EQ(img.width, 60);
  ASSERT_EQ(img.height, 44);
  ASSERT_EQ(img.rgba.size(), 60u * 44u * 4u);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    if (img.rgba[i + 3] == 0) continue;
    EXPECT_EQ(img.rgba[i], 255);  // every visible pixel is pure white
    EXPECT_EQ(img.rgba[i + 1], 255);
    EXPECT_EQ(img.rgba[i + 2], 255);
  }
  // Square centres are opaque; the gaps between them and the side bands are clear.
  const int cells[3] = {14, 30, 46};  // x centres: 8 + 6, + 16, + 32
  const int rows[3] = {6, 22, 38};
  for (int r : rows)
    for (int c : cells) EXPECT_EQ(alpha(img, c, r), 255) << c << "," << r;
  for (int x : {21, 22, 37, 38}) EXPECT_EQ(alpha(img, x, 6), 0) << x;   // column gaps
  for (int y : {13, 14, 29, 30}) EXPECT_EQ(alpha(img, 14, y), 0) << y;  // row gaps
  for (int x : {0, 7, 52, 59}) EXPECT_EQ(alpha(img, x, 22), 0) << x;    // side bands
  // Rounded corners: the very corner of a square is (nearly) clear, its inside is not.
  EXPECT_LT(alpha(img, 8, 0), 128);
  EXPECT_EQ(alpha(img, 11, 3), 255);
}

TEST(TrayIcon, ConvertsToNetworkOrderArgb) {
  RgbaImage img{2, 1, {1, 2, 3, 4, 255, 255, 255, 0}};
  EXPECT_EQ(to_argb32_big_endian(img), (std::vector<std::uint8_t>{4, 1, 2, 3, 0, 255, 255, 255}));
}

}  // namespace
}  // namespace vornix
