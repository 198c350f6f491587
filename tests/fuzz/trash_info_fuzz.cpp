// A Trash's description files (info/NAME.trashinfo), which any program may have written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/trash_facility.hpp"
#include "platform/trash_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto info = vornix::parse_trash_info(text);
  if (!info) return 0;
  // A path is never empty and holds no NUL (it would name another file once handed to the system).
  if (info->path.empty() || info->path.find('\0') != std::string::npos) std::abort();
  // What we write for that path reads back as the same bytes.
  const auto again = vornix::parse_trash_info(vornix::trash_info_text(vornix::trash_info_path_value(info->path), 0));
  if (!again || again->path != info->path) std::abort();
  return 0;
}
