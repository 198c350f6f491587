// A Steam game's manifest (appmanifest_<id>.acf) and a launcher's text, as found in the user's
// library folders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/uninstaller/steam.hpp"

namespace {

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The folder name is joined under steamapps/common: it must name one entry there and no other.
bool is_one_entry_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto id = vornix::extract_appid_from_text(text); id && !all_digits(*id)) std::abort();
  const vornix::SteamGame game = vornix::steam_game_from_manifest("440", text);
  if (game.install_dir && !is_one_entry_name(*game.install_dir)) std::abort();
  return 0;
}
