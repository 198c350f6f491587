#pragma once
// Turns an icon file into a PNG scaled to fit edge × edge pixels, written at `out`.
// macOS: "/usr/bin/sips" -s format png -Z <edge> <icon> --out <out>.
// Linux: the .icns family is decoded with libicns (and its PNG members with libpng), the best
// member scaled with an area filter and encoded with libpng; a plain PNG file is scaled likewise;
// an SVG (or svgz) icon is drawn at that edge with librsvg.
#include <filesystem>

namespace vornix {

// True when `out` was written.
bool convert_icon_to_png(const std::filesystem::path& icon, const std::filesystem::path& out, int edge);

}  // namespace vornix
