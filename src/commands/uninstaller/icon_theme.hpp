#pragma once
// The freedesktop icon-theme lookup for an entry's Icon= name: the user's theme, the themes it
// inherits, then hicolor, in every icon base folder, the size nearest 64 pixels first; then the
// unthemed pixmaps folder. Themes are folders anyone may write (~/.icons), so their index files
// are read small and their lists capped.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct IconThemeDir {
  enum class Type { fixed, scalable, threshold };
  std::string path;  // below the theme's folder ("48x48/apps")
  int size = 0;
  int scale = 1;
  int min_size = 0, max_size = 0, threshold = 2;
  Type type = Type::threshold;
};

struct IconTheme {
  std::vector<std::string> inherits;
  std::vector<IconThemeDir> dirs;
};

// The theme of an index.theme text; nothing without an "[Icon Theme]" group.
std::optional<IconTheme> parse_index_theme(std::string_view text);

// How far a folder's icons are from `size` pixels, as the icon-theme format measures it
// (0 for a folder that serves that size).
int icon_size_distance(const IconThemeDir& dir, int size);

// The user's icon theme as GTK's settings file names it, else "Adwaita".
std::string user_icon_theme(const std::filesystem::path& gtk_settings);

struct IconLookup {
  std::vector<std::filesystem::path> bases;  // icon base folders in order
  std::filesystem::path pixmaps;
  std::string theme;  // the user's theme
};

// The file of the icon named `name` ("chromium", or "chromium.png" as old entries write it),
// PNG or SVG, nearest `size`; nothing for a name that is a path or none found.
std::optional<std::filesystem::path> find_theme_icon(const IconLookup& lookup, std::string_view name, int size);

}  // namespace vornix
