// Icon themes' index.theme files: the theme's folders and how far each is from a size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/uninstaller/icon_theme.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto theme = vornix::parse_index_theme(text);
  if (!theme) return 0;
  if (theme->inherits.size() > 16 || theme->dirs.size() > 2000) std::abort();
  for (const auto& d : theme->dirs) {
    // A listed folder stays inside its theme.
    if (d.path.empty() || d.path.front() == '/' || d.path.find("..") == 0) std::abort();
    for (int edge : {16, 64, 512})
      if (vornix::icon_size_distance(d, edge) < 0) std::abort();
  }
  return 0;
}
