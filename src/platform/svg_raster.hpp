#pragma once
// Scalable icons drawn to pixels: an SVG document rendered to fit edge × edge (aspect kept,
// centred), with librsvg in process. The document is someone else's file: it is parsed from
// memory, never allowed to load other files, and a document that fails to parse or to render
// counts as no image.
#include <optional>
#include <string_view>

#include "platform/rgba_image.hpp"

namespace vornix {

// Edges past this are refused rather than allocated.
inline constexpr int kMaxSvgEdge = 1024;

// True when the bytes look like an SVG document (or its gzip form, svgz).
bool looks_like_svg(std::string_view bytes);

std::optional<RgbaImage> rasterize_svg(std::string_view bytes, int edge);

}  // namespace vornix
