#pragma once
// PNG images for icon tests: one of a single colour to plant, and the pixels of one the program
// answered with (as bytes or as a data URL).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornix::testing {

struct Pixels {
  std::uint32_t w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
};

std::string png_of(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> colour);
std::optional<Pixels> read_png(const std::string& bytes);
// Fails the test (and answers no pixels) unless `url` is a PNG data URL that decodes.
Pixels pixels_of_png_url(const std::string& url);

}  // namespace vornix::testing
