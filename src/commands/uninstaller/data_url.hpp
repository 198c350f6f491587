#pragma once
#include <string>
#include <string_view>

namespace vornix {

// Standard Base64 with padding.
std::string base64_encode(std::string_view bytes);
// "data:image/png;base64," followed by the Base64 of the PNG bytes.
std::string png_data_url(std::string_view png);

}  // namespace vornix
