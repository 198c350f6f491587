// Firefox's profiles.ini.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/path_text.hpp"
#include "commands/privacy/browser_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path root = "/home/alice/.mozilla/firefox";
  // Only profiles inside the browser's own folder, never the folder itself, no ".." step.
  for (const auto& p : vornix::firefox_ini_profiles(text, root)) {
    if (!vornix::path_starts_with(p, root) || vornix::path_equal(p, root)) std::abort();
    for (const auto& c : p)
      if (c == "..") std::abort();
  }
  return 0;
}
