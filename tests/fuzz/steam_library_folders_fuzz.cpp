// Steam's list of game libraries (steamapps/libraryfolders.vdf) as found in the user's Steam
// folders: whatever the text, only a bounded number of absolute folder names comes out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/steam_library_folders.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto folders = vornix::parse_library_folders(text);
  if (folders.size() > vornix::kMaxSteamLibraries) std::abort();
  for (const auto& f : folders) {
    if (f.empty() || f.front() != '/' || f.find('\0') != std::string_view::npos) std::abort();
    if (f.find("/../") != std::string_view::npos || f.ends_with("/..")) std::abort();
  }
  return 0;
}
