/*
 * Rasterises through librsvg onto a Cairo ARGB32 surface of edge × edge, then converts Cairo's
 * premultiplied pixels to straight RGBA. The document is read from an in-memory stream. A parse
 * failure, a render failure or a surface error gives nullopt, and each GLib and Cairo object is
 * released on every path.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "platform/svg_raster.hpp"

namespace vornix {

bool looks_like_svg(std::string_view bytes) {
  // The two bytes 0x1f 0x8b begin any gzip stream, so compressed input is accepted without
  // inflating it first.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f && static_cast<unsigned char>(bytes[1]) == 0x8b)
    return true;  // svgz
  // Only the first 4096 bytes are searched, so an "<svg" tag appearing later in the file is not
  // recognised.
  const std::string_view head = bytes.substr(0, 4096);
  return head.find("<svg") != std::string_view::npos;
}

std::optional<RgbaImage> rasterize_svg(std::string_view bytes, int edge) {
  if (edge <= 0 || edge > kMaxSvgEdge || bytes.empty()) return std::nullopt;
  GError* error = nullptr;
  // Flags 0: no unlimited parsing, no loading of files or URLs beside the document (no base file).
  GInputStream* input = g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(input, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(input);
  if (handle == nullptr) {
    if (error != nullptr) g_error_free(error);
    return std::nullopt;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, edge, edge);
  cairo_t* cr = cairo_create(surface);
  // The viewport is the whole square surface, so the document is fitted to all edge × edge pixels.
  const RsvgRectangle viewport{0, 0, static_cast<double>(edge), static_cast<double>(edge)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != 0;
  if (error != nullptr) g_error_free(error);
  cairo_destroy(cr);
  g_object_unref(handle);
  std::optional<RgbaImage> out;
  // Flushing is needed before reading the pixel memory directly, after Cairo has drawn into it.
  cairo_surface_flush(surface);
  if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    RgbaImage img{edge, edge, std::vector<std::uint8_t>(static_cast<std::size_t>(edge) * edge * 4)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < edge; ++y) {
      for (int x = 0; x < edge; ++x) {
        // Cairo keeps native-endian premultiplied ARGB in a 32-bit word.
        std::uint32_t px;
        std::memcpy(&px, data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4);
        const std::uint32_t a = px >> 24;
        std::uint8_t* q = &img.rgba[(static_cast<std::size_t>(y) * edge + x) * 4];
        for (int c = 0; c < 3; ++c) {
          // With c = 0, 1, 2 the shift is 16, 8, 0, which picks red, green and blue out of the
          // ARGB word.
          const std::uint32_t v = (px >> (16 - 8 * c)) & 0xff;
          // This undoes premultiplication with rounding: a = 128 and v = 64 give (16320 + 64) /
          // 128 = 128. A fully transparent pixel becomes black.
          q[c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
        }
        q[3] = static_cast<std::uint8_t>(a);
      }
    }
    out = std::move(img);
  }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace vornix
