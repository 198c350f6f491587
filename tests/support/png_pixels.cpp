/*
 * Makes and reads PNG images through libpng's simplified png_image API, always as 8-bit RGBA.
 * png_of writes an image of one colour to memory, read_png decodes bytes into Pixels, and
 * pixels_of_png_url strips the data-URL prefix, decodes the base64 and reads the result, reporting
 * failures through gtest.
 */
#include "support/png_pixels.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "support/base64.hpp"

namespace vornix::testing {

std::string png_of(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> colour) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  img.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> px(std::size_t{w} * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) std::memcpy(&px[i], colour.data(), 4);
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only sets size to the byte count needed. The second call
  // writes into a string of that size, and size then holds the bytes actually written.
  png_image_write_to_memory(&img, nullptr, &size, 0, px.data(), 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&img, out.data(), &size, 0, px.data(), 0, nullptr);
  out.resize(size);
  return out;
}

std::optional<Pixels> read_png(const std::string& bytes) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return std::nullopt;
  img.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE uses the RGBA format set just above, so the buffer holds w*h*4 bytes.
  Pixels p{img.width, img.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(img))};
  if (!png_image_finish_read(&img, nullptr, p.rgba.data(), 0, nullptr)) return std::nullopt;
  return p;
}

Pixels pixels_of_png_url(const std::string& url) {
  const std::string prefix = "data:image/png;base64,";
  EXPECT_EQ(url.rfind(prefix, 0), 0u) << url.substr(0, 40);
  if (url.rfind(prefix, 0) != 0) return {};
  auto p = read_png(base64_decode(url.substr(prefix.size())));
  EXPECT_TRUE(p) << "not a PNG";
  return p.value_or(Pixels{});
}

}  // namespace vornix::testing
