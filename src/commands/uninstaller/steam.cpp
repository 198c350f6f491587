#include "commands/uninstaller/steam.hpp"

#include <sys/stat.h>

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "commands/uninstaller/info_plist.hpp"
#include "fs_walk/list_dir.hpp"
#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/file_status.hpp"
#include "platform/steam_places.hpp"

namespace vornix {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> digits_after(std::string_view text, std::string_view marker) {
  const auto at = text.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t end = at + marker.size();
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end == at + marker.size()) return std::nullopt;
  return std::string(text.substr(at + marker.size(), end - at - marker.size()));
}

std::optional<std::string> appid_in_file(const fs::path& file) {
  const auto text = read_text_capped(file);
  if (!text) return std::nullopt;
  return extract_appid_from_text(*text);
}

// An unsigned decimal with one optional leading "+"; anything else, overflow included, is none.
std::optional<std::uint64_t> parse_u64(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying: v * 10 + d fits only while v <= (max - d) / 10, so
    // "18446744073709551616" is refused at its last digit.
    if (v > (UINT64_MAX - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

// A manifest's folder name is used inside steamapps/common only when it names one entry there:
// no separator, no dots, and no NUL (the system would end the name there, at "common/" itself).
bool is_safe_folder_name(const std::string& name) {
  // Any "..", even inside a name such as "a..b", is refused.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

fs::path steamapps_dir(const fs::path& home) {
  return home / "Library" / "Application Support" / "Steam" / "steamapps";
}

std::optional<std::string> read_text_capped(const fs::path& path) {
  const auto bytes = read_bounded(path, {kSteamTextCap, LastLink::follow, SizeKind::exact});
  if (!bytes) return std::nullopt;
  return utf8_lossy(*bytes);
}

std::optional<std::string> extract_appid_from_text(std::string_view text) {
  if (auto id = digits_after(text, "steam://rungameid/")) return id;
  return digits_after(text, "steam://run/");
}

std::optional<std::string> acf_value(std::string_view text, std::string_view key) {
  std::size_t start = 0;
  // The <= lets a text ending in a newline still visit its empty last line; `last` ends the loop
  // after the final line.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    const bool last = nl == std::string_view::npos;
    if (last) nl = text.size();
    std::string_view line = text.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Parts between quotes: [0] before the first, [1] the key, [2] between, [3] the value.
    std::size_t q[4];
    int found = 0;
    for (std::size_t i = 0; i < line.size() && found < 4; ++i) {
      if (line[i] == '"') q[found++] = i;
    }
    // Three quotes suffice: without a fourth the value runs to the end of the line, so a line
    // `"key" "abc` yields abc.
    if (found >= 3 && line.substr(q[0] + 1, q[1] - q[0] - 1) == key) {
      const std::size_t vend = found == 4 ? q[3] : line.size();
      return std::string(line.substr(q[2] + 1, vend - q[2] - 1));
    }
    if (last) break;
    start = nl + 1;
  }
  return std::nullopt;
}

std::optional<SteamGame> steam_game_info(const fs::path& bundle, const fs::path& home) {
  const fs::path macos = bundle / "Contents" / "MacOS";
  std::optional<std::string> id;
  if (const auto plist = read_info_plist(bundle)) {
    if (const auto exe = plist->str("CFBundleExecutable")) id = appid_in_file(macos / *exe);
  }
  if (!id) {
    if (const auto items = list_dir(macos)) {
      // Otherwise every entry of Contents/MacOS is tried in listing order, and the first one
      // holding an id wins.
      for (const DirItem& item : *items)
        if ((id = appid_in_file(macos / item.name))) break;
    }
  }
  if (!id) return std::nullopt;

  // A launcher whose game has no readable manifest is not treated as a game at all.
  const auto manifest = read_text_capped(steamapps_dir(home) / ("appmanifest_" + *id + ".acf"));
  if (!manifest) return std::nullopt;

  return steam_game_from_manifest(std::move(*id), *manifest);
}

std::optional<std::string> steam_appid_of_entry(const fs::path& entry) {
  const auto parsed = read_desktop_entry(entry);
  if (!parsed) return std::nullopt;
  const std::string* exec = parsed->get("Exec");
  if (!exec) return std::nullopt;
  return extract_appid_from_text(*exec);
}

std::optional<SteamGame> steam_game_info(const fs::path& launcher, const fs::path& home, Platform platform) {
  if (platform == Platform::Macos) return steam_game_info(launcher, home);
  auto id = steam_appid_of_entry(launcher);
  if (!id) return std::nullopt;
  // Libraries are tried in the order linux_steam_libraries gives; the first with a readable
  // manifest wins and is recorded, so the game's folders are looked for in that library.
  for (const fs::path& apps : linux_steam_libraries(home)) {
    const auto manifest = read_text_capped(apps / ("appmanifest_" + *id + ".acf"));
    if (!manifest) continue;
    SteamGame game = steam_game_from_manifest(std::move(*id), *manifest);
    game.steamapps = apps;
    return game;
  }
  return std::nullopt;
}

std::vector<Residue> steam_icon_residues(const std::string& app_id, const fs::path& home) {
  std::vector<Residue> out;
  const fs::path theme = home / ".local/share/icons/hicolor";
  const auto sizes = list_dir(theme);
  if (!sizes) return out;
  for (const DirItem& size : *sizes) {
    const fs::path icon = theme / size.name / "apps" / ("steam_icon_" + app_id + ".png");
    struct stat st {};
    // Follow::no: an icon that is a link, or anything but a regular file, is skipped.
    if (file_status(icon, Follow::no, st) != 0 || !S_ISREG(st.st_mode)) continue;
    push_steam_residue(out, icon, std::nullopt);
  }
  return out;
}

SteamGame steam_game_from_manifest(std::string app_id, std::string_view manifest) {
  SteamGame game;
  game.app_id = std::move(app_id);
  // A size that is not a plain decimal leaves size_on_disk empty, so the install folder is
  // measured on disk instead.
  if (const auto size = acf_value(manifest, "SizeOnDisk")) game.size_on_disk = parse_u64(trim_unicode_space(*size));
  if (const auto dir = acf_value(manifest, "installdir")) {
    std::string name(trim_unicode_space(*dir));
    if (is_safe_folder_name(name)) game.install_dir = std::move(name);
  }
  return game;
}

void push_steam_residue(std::vector<Residue>& list, const fs::path& path, std::optional<std::uint64_t> size) {
  struct stat st {};
  // Links are followed here, so a dangling link is not listed.
  if (file_status(path, Follow::yes, st) != 0) return;
  list.push_back(residue_at(path, "bundle-id", "Jeu Steam", size));
}

std::vector<Residue> steam_residues(const SteamGame& game, const fs::path& home) {
  // An empty steamapps comes from the macOS lookup, whose manifest was read in the default
  // library.
  const fs::path apps = game.steamapps.empty() ? steamapps_dir(home) : game.steamapps;
  std::vector<Residue> out;
  // The manifest's size stands in for walking the install folder; every other path is measured.
  if (game.install_dir) push_steam_residue(out, apps / "common" / *game.install_dir, game.size_on_disk);
  push_steam_residue(out, apps / ("appmanifest_" + game.app_id + ".acf"), std::nullopt);
  push_steam_residue(out, apps / "shadercache" / game.app_id, std::nullopt);
  push_steam_residue(out, apps / "compatdata" / game.app_id, std::nullopt);
  push_steam_residue(out, apps / "downloading" / game.app_id, std::nullopt);
  return out;
}

}  // namespace vornix
