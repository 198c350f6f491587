#pragma once
// Recognises launchers of Steam games and finds the game's manifest and library folders: on macOS
// a launcher bundle and ~/Library/Application Support/Steam; on Linux a desktop entry whose Exec
// runs a steam:// link and every Steam library of the home folder (linux_steam_libraries). Only
// files are read; the client is never contacted.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_profile.hpp"
#include "commands/uninstaller/residue.hpp"

namespace vornix {

struct SteamGame {
  std::optional<std::uint64_t> size_on_disk;  // the manifest's "SizeOnDisk"
  std::string app_id;                         // decimal digits only
  std::optional<std::string> install_dir;     // a safe single folder name inside steamapps/common
  std::filesystem::path steamapps;            // the library holding the manifest (canonical on Linux)
};

// Launcher and manifest files larger than this are never read.
inline constexpr std::uint64_t kSteamTextCap = 65536;

// A regular file (links followed) of at most kSteamTextCap bytes, decoded with replacement.
std::optional<std::string> read_text_capped(const std::filesystem::path& path);
// The digits after the first "steam://rungameid/", else after the first "steam://run/".
std::optional<std::string> extract_appid_from_text(std::string_view text);
// The value of the first `"key" "value"` line whose key is exactly `key`; nesting is ignored.
std::optional<std::string> acf_value(std::string_view text, std::string_view key);

// The game of `app_id` as its manifest's text describes it.
SteamGame steam_game_from_manifest(std::string app_id, std::string_view manifest);
// The game behind a launcher bundle, or nothing when the bundle is not one or the game is not
// installed (no readable manifest).
std::optional<SteamGame> steam_game_info(const std::filesystem::path& bundle, const std::filesystem::path& home);
// The same for the launchers of `platform`: a bundle on macOS, a desktop entry on Linux (its
// manifest looked for in each library in turn).
std::optional<SteamGame> steam_game_info(const std::filesystem::path& launcher, const std::filesystem::path& home,
                                         Platform platform);
// The app id a Linux launcher's desktop entry runs, read from its Exec key.
std::optional<std::string> steam_appid_of_entry(const std::filesystem::path& entry);
// The game's library folders that exist, in its own library: install folder, manifest, shader
// cache, compatibility data, download folder, in that order.
std::vector<Residue> steam_residues(const SteamGame& game, const std::filesystem::path& home);
// Appends one "Jeu Steam" leftover for an existing path; the size is measured when not given.
void push_steam_residue(std::vector<Residue>& list, const std::filesystem::path& path,
                        std::optional<std::uint64_t> size);

// The icons Steam installs for a game's Linux launcher (steam_icon_<id> in the user's hicolor
// theme, every size), each an existing regular file.
std::vector<Residue> steam_icon_residues(const std::string& app_id, const std::filesystem::path& home);

// <home>/Library/Application Support/Steam/steamapps
std::filesystem::path steamapps_dir(const std::filesystem::path& home);

}  // namespace vornix
