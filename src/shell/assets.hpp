#pragma once
// The front end's production build, embedded in the binary at build time.
#include <cstddef>
#include <string_view>

namespace vornix {

struct EmbeddedAsset {
  std::string_view path;  // relative to the page root, e.g. "index.html", "assets/index-3f2a.js"
  std::string_view content_type;
  std::string_view data;
};

// nullptr when no such asset is embedded.
const EmbeddedAsset* find_asset(std::string_view path);
std::size_t asset_count();

}  // namespace vornix
