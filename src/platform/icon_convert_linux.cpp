// libicns declares its functions without C linkage guards.
extern "C" {
#include <icns.h>
}
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/bounded_read.hpp"
#include "platform/icon_convert.hpp"
#include "platform/svg_raster.hpp"

namespace vornix {
namespace {

// Icon files are small; anything larger is not read.
constexpr std::size_t kMaxIconFile = 64u << 20;
// This is the largest width or height accepted for any decoded image or .icns member; it bounds a
// pixel buffer at 4096 × 4096 × 4 bytes, which is 64 MiB.
constexpr std::uint32_t kMaxSide = 4096;

struct Rgba {
  std::uint32_t w = 0, h = 0;
  std::vector<std::uint8_t> px;  // straight (not premultiplied) alpha, 4 bytes a pixel
};

// Reads four bytes as a big-endian number, the byte order of .icns headers and PNG chunk fields;
// the caller ensures that four bytes are there.
std::uint32_t be32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return (std::uint32_t{u[0]} << 24) | (std::uint32_t{u[1]} << 16) | (std::uint32_t{u[2]} << 8) | u[3];
}

bool is_png(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0; }

std::optional<Rgba> decode_png(std::string_view bytes) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return std::nullopt;
  // The format is set after the header read, so libpng converts any colour type to 8-bit RGBA when
  // it finishes.
  img.format = PNG_FORMAT_RGBA;
  // Zero or oversized dimensions are refused before the buffer is allocated, and the image is
  // freed on every early return.
  if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide) {
    png_image_free(&img);
    return std::nullopt;
  }
  Rgba out{img.width, img.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(img))};
  if (!png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> encode_png(const Rgba& image) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = image.w;
  img.height = image.h;
  img.format = PNG_FORMAT_RGBA;
  // The first call, with no buffer, only measures the encoded size; the second writes into a
  // buffer of that size.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.px.data(), 0, nullptr) || size == 0) return std::nullopt;
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, image.px.data(), 0, nullptr)) return std::nullopt;
  out.resize(size);
  return out;
}

// One image member of an .icns file.
struct Member {
  std::uint32_t type = 0;
  std::string_view data;
  std::uint32_t width = 0;
  int depth = 0;  // bits a pixel; PNG members count as 32
  bool png = false;
};

// The members of an .icns file whose frame is sound; a damaged frame ends the list.
std::vector<Member> icns_members(std::string_view file) {
  std::vector<Member> out;
  // An .icns file starts with the tag and its total length; that length is clamped to the real
  // size, so a false header cannot lead reads past the data.
  if (file.size() < 8 || file.substr(0, 4) != "icns") return out;
  const std::size_t total = std::min<std::size_t>(be32(file.data() + 4), file.size());
  for (std::size_t off = 8; off + 8 <= total;) {
    const std::uint32_t type = be32(file.data() + off);
    const std::uint32_t len = be32(file.data() + off + 4);
    // A member shorter than its own 8-byte header, or one running past the end, stops the walk, so
    // no later member is seen.
    if (len < 8 || len > total - off) break;
    Member m;
    m.type = type;
    m.data = file.substr(off + 8, len - 8);
    if (is_png(m.data)) {
      // The IHDR chunk follows the signature: length, "IHDR", then the width.
      if (m.data.size() >= 24) {
        m.png = true;
        // Bytes 16 to 19 are the IHDR width: 8 signature bytes, a 4-byte length and the 4-byte
        // type come before it.
        m.width = be32(m.data.data() + 16);
        m.depth = 32;
      }
    } else {
      const icns_icon_info_t info = icns_get_image_info_for_type(type);
      if (info.isImage && info.iconWidth > 0) {
        m.width = info.iconWidth;
        m.depth = info.iconBitDepth;
      }
    }
    if (m.width > 0 && m.width <= kMaxSide) out.push_back(m);
    off += len;
  }
  return out;
}

std::optional<Rgba> decode_with_libicns(std::string_view file, std::uint32_t type) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { icns_set_print_errors(0); });
  // The whole file is imported again, through a fresh copy, for each member tried.
  std::vector<icns_byte_t> copy(file.begin(), file.end());
  icns_family_t* family = nullptr;
  if (icns_import_family_data(static_cast<icns_size_t>(copy.size()), copy.data(), &family) != ICNS_STATUS_OK || !family)
    return std::nullopt;
  icns_image_t img;
  std::memset(&img, 0, sizeof img);
  const int rc = icns_get_image32_with_mask_from_family(family, type, &img);
  std::optional<Rgba> out;
  // The result is kept only when it has 4 channels of 8 bits, lies within kMaxSide, and holds at
  // least width × height × 4 bytes, so the copy below stays inside it.
  if (rc == ICNS_STATUS_OK && img.imageData && img.imageChannels == 4 && img.imagePixelDepth == 8 &&
      img.imageWidth > 0 && img.imageHeight > 0 && img.imageWidth <= kMaxSide && img.imageHeight <= kMaxSide &&
      img.imageDataSize >= std::uint64_t{img.imageWidth} * img.imageHeight * 4) {
    Rgba r{img.imageWidth, img.imageHeight, {}};
    r.px.assign(img.imageData, img.imageData + std::size_t{r.w} * r.h * 4);
    out = std::move(r);
  }
  icns_free_image(&img);
  std::free(family);
  return out;
}

// The member closest above the target size, else the largest below it; deeper first on ties.
std::vector<Member> by_preference(std::vector<Member> members, std::uint32_t edge) {
  // Example with edge 64 and widths 16, 32, 128 and 256: 128 and 256 reach 64 and come first,
  // smallest first, then 32 and 16, largest first, giving 128, 256, 32, 16.
  std::stable_sort(members.begin(), members.end(), [edge](const Member& a, const Member& b) {
    const bool a_big = a.width >= edge, b_big = b.width >= edge;
    if (a_big != b_big) return a_big;
    if (a.width != b.width) return a_big ? a.width < b.width : a.width > b.width;
    // Equal widths put the deeper member first, and stable_sort keeps file order among full ties.
    return a.depth > b.depth;
  });
  return members;
}

// Fits the larger side to `edge` (aspect kept) with an area filter over premultiplied colour.
Rgba scale_to_fit(const Rgba& src, std::uint32_t edge) {
  // Example: a 200 × 100 source at edge 64 gives w 64 and h round(100 × 64 / 200) = 32; a square
  // source gets edge × edge.
  std::uint32_t w = edge, h = edge;
  if (src.w > src.h) {
    h = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(double(src.h) * edge / src.w)));
  } else if (src.h > src.w) {
    w = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(double(src.w) * edge / src.h)));
  }
  if (w == src.w && h == src.h) return src;
  Rgba out{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4)};
  const double sx = double(src.w) / w, sy = double(src.h) / h;
  for (std::uint32_t y = 0; y < h; ++y) {
    // Each output pixel covers the source span [x0, x1) × [y0, y1), and a partly covered source
    // pixel counts by the fraction overlapped.
    const double y0 = y * sy, y1 = (y + 1) * sy;
    for (std::uint32_t x = 0; x < w; ++x) {
      const double x0 = x * sx, x1 = (x + 1) * sx;
      double acc[4] = {0, 0, 0, 0}, area = 0;
      for (auto iy = static_cast<std::uint32_t>(y0); iy < src.h && iy < y1; ++iy) {
        const double wy = std::min(y1, iy + 1.0) - std::max(y0, double(iy));
        for (auto ix = static_cast<std::uint32_t>(x0); ix < src.w && ix < x1; ++ix) {
          const double wgt = wy * (std::min(x1, ix + 1.0) - std::max(x0, double(ix)));
          const std::uint8_t* p = &src.px[(std::size_t{iy} * src.w + ix) * 4];
          const double a = p[3] / 255.0;
          // Colour is weighted by alpha, so transparent pixels lend no colour to the edges.
          acc[0] += wgt * p[0] * a;
          acc[1] += wgt * p[1] * a;
          acc[2] += wgt * p[2] * a;
          acc[3] += wgt * a;
          area += wgt;
        }
      }
      std::uint8_t* q = &out.px[(std::size_t{y} * w + x) * 4];
      const double alpha = area > 0 ? acc[3] / area : 0;
      // Dividing by the summed alpha undoes the premultiplication; a fully transparent area gets
      // colour 0 and alpha 0.
      for (int c = 0; c < 3; ++c) q[c] = acc[3] > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(acc[c] / acc[3], 0.0, 255.0))) : 0;
      q[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha * 255.0, 0.0, 255.0)));
    }
  }
  return out;
}

std::optional<Rgba> decode_icon(std::string_view file, std::uint32_t edge) {
  // A PNG file is decoded directly and an SVG is drawn at the edge; anything else is tried as
  // .icns, best member first, moving to the next member when one fails to decode.
  if (is_png(file)) return decode_png(file);
  if (looks_like_svg(file)) {
    auto drawn = rasterize_svg(file, static_cast<int>(edge));
    if (!drawn) return std::nullopt;
    return Rgba{static_cast<std::uint32_t>(drawn->width), static_cast<std::uint32_t>(drawn->height), std::move(drawn->rgba)};
  }
  for (const Member& m : by_preference(icns_members(file), edge)) {
    auto img = m.png ? decode_png(m.data) : decode_with_libicns(file, m.type);
    if (img) return img;
  }
  return std::nullopt;
}

}  // namespace

bool convert_icon_to_png(const std::filesystem::path& icon, const std::filesystem::path& out, int edge) {
  if (edge <= 0) return false;
  // A final link at the icon path is refused, and a file over 64 MiB is not read.
  const auto bytes = read_bounded(icon, {kMaxIconFile, LastLink::refuse, SizeKind::exact});
  if (!bytes) return false;
  const auto image = decode_icon(*bytes, static_cast<std::uint32_t>(edge));
  if (!image) return false;
  const auto png = encode_png(scale_to_fit(*image, static_cast<std::uint32_t>(edge)));
  if (!png) return false;
  return write_file_atomic(out, *png).ok();
}

}  // namespace vornix
