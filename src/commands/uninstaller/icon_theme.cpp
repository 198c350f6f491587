/*
 * Parses index.theme files into size-tagged icon folders and finds an icon by name along a chain
 * of themes. parse_index_theme keeps the "[Icon Theme]" group's Inherits and Directories lists and
 * each folder group's settings, then keeps only listed folders with a positive size.
 * find_theme_icon walks Inherits breadth first into a chain ending in hicolor, orders each theme's
 * folders by icon_size_distance, and tries them in every base holding the theme before falling
 * back to pixmaps. Every read and list is capped, so a large or looping theme costs bounded work.
 */
#include "commands/uninstaller/icon_theme.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <set>

#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/file_status.hpp"

namespace vornix {
namespace fs = std::filesystem;
namespace {

// Larger than Adwaita's or Papirus' index; a bigger one is not read.
constexpr std::uint64_t kIndexThemeCap = 1 << 20;
constexpr std::size_t kMaxLines = 20'000;
constexpr std::size_t kMaxDirs = 2'000;
constexpr std::size_t kMaxInherits = 16;
// Themes inheriting themes: a few levels at most; a loop ends here too.
constexpr std::size_t kMaxThemes = 12;
constexpr std::array<std::string_view, 2> kIconExtensions = {".png", ".svg"};

// Splits on commas, trims spaces at both ends, drops empty items and stops after `most` items: "a,
// ,b," gives {"a", "b"}. The loop runs while start <= size so the text after the last comma is
// read too.
std::vector<std::string> comma_list(std::string_view v, std::size_t most) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= v.size() && out.size() < most) {
    std::size_t comma = v.find(',', start);
    if (comma == std::string_view::npos) comma = v.size();
    std::string_view item = v.substr(start, comma - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (!item.empty()) out.emplace_back(item);
    start = comma + 1;
  }
  return out;
}

// The whole text must be the number: "48" gives 48, while "48px", "", a negative value or one
// above 100000 give `fallback`.
int number(std::string_view v, int fallback) {
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n < 0 || n > 100'000) return fallback;
  return n;
}

// A single name, safe to join to a folder: no separators, not "." or "..".
bool plain_name(std::string_view n) {
  return !n.empty() && n.size() < 256 && n.find('/') == std::string_view::npos && n != "." && n != ".." &&
         n.find('\0') == std::string_view::npos;
}

// A relative folder path inside a theme, never climbing out of it.
bool inside_path(std::string_view p) {
  // Absolute and over-long paths fail, and so does any ".." component, even one in the middle
  // ("a/../b").
  if (p.empty() || p.front() == '/' || p.size() > 512) return false;
  for (const auto& part : fs::path(p))
    if (part == "..") return false;
  return true;
}

bool is_file(const fs::path& p) {
  struct stat st{};
  return file_status(p, Follow::yes, st) == 0 && S_ISREG(st.st_mode);
}

bool is_dir(const fs::path& p) {
  struct stat st{};
  return file_status(p, Follow::yes, st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<fs::path> with_extension(const fs::path& folder, std::string_view name) {
  for (std::string_view ext : kIconExtensions) {
    fs::path candidate = folder / (std::string(name) + std::string(ext));
    if (is_file(candidate)) return candidate;
  }
  return std::nullopt;
}

// The theme `name` from the first base folder that has its index.
std::optional<IconTheme> load_theme(const std::vector<fs::path>& bases, const std::string& name) {
  for (const fs::path& base : bases) {
    // A base whose index cannot be read within the cap, or does not parse as a theme, is passed
    // over for the next base.
    const auto text = read_bounded(base / name / "index.theme", {kIndexThemeCap, LastLink::follow, SizeKind::exact});
    if (!text) continue;
    if (auto theme = parse_index_theme(*text)) return theme;
  }
  return std::nullopt;
}

}  // namespace

std::optional<IconTheme> parse_index_theme(std::string_view text) {
  if (text.size() > kIndexThemeCap) text = text.substr(0, kIndexThemeCap);
  std::optional<IconTheme> theme;
  std::vector<std::string> dir_names;
  std::string group;
  // Points at the folder group being read, or is null inside [Icon Theme], in an unusable group or
  // once kMaxDirs folders are held; it is set only right after a push_back, at a header.
  IconThemeDir* current = nullptr;
  std::vector<IconThemeDir> dirs;  // every group's settings, matched to the listed names after
  std::size_t lines = 0, start = 0;
  while (start < text.size() && lines++ < kMaxLines) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (const auto g = group_header(line)) {
      group = std::string(*g);
      current = nullptr;
      if (group == "Icon Theme") {
        if (!theme) theme.emplace();
      } else if (dirs.size() < kMaxDirs && inside_path(group)) {
        dirs.push_back(IconThemeDir{group});
        current = &dirs.back();
      }
      continue;
    }
    const auto kv = split_key_line(line);
    if (!kv) continue;
    if (group == "Icon Theme" && theme) {
      // Only the first non-empty Inherits list counts; Directories and ScaledDirectories add to
      // one list, up to kMaxDirs names in all.
      if (kv->key == "Inherits" && theme->inherits.empty()) theme->inherits = comma_list(kv->value, kMaxInherits);
      else if ((kv->key == "Directories" || kv->key == "ScaledDirectories") && dir_names.size() < kMaxDirs) {
        for (auto& d : comma_list(kv->value, kMaxDirs - dir_names.size())) dir_names.push_back(std::move(d));
      }
    } else if (current != nullptr) {
      // Unparsable values fall back to Size 0, Scale 1 and Threshold 2, and Scale is raised to at
      // least 1. Any Type other than Fixed or Scalable means threshold.
      if (kv->key == "Size") current->size = number(kv->value, 0);
      else if (kv->key == "Scale") current->scale = std::max(1, number(kv->value, 1));
      else if (kv->key == "MinSize") current->min_size = number(kv->value, 0);
      else if (kv->key == "MaxSize") current->max_size = number(kv->value, 0);
      else if (kv->key == "Threshold") current->threshold = number(kv->value, 2);
      else if (kv->key == "Type") {
        if (kv->value == "Fixed") current->type = IconThemeDir::Type::fixed;
        else if (kv->value == "Scalable") current->type = IconThemeDir::Type::scalable;
        else current->type = IconThemeDir::Type::threshold;
      }
    }
  }
  if (!theme) return std::nullopt;
  // A folder group counts only if a Directories list names it exactly, and only with a size above
  // 0. Missing bounds default to Size, so a scalable 48 folder without them serves exactly 48.
  const std::set<std::string> listed(dir_names.begin(), dir_names.end());
  for (IconThemeDir& d : dirs) {
    if (listed.count(d.path) == 0 || d.size <= 0) continue;
    if (d.min_size == 0) d.min_size = d.size;
    if (d.max_size == 0) d.max_size = d.size;
    theme->dirs.push_back(std::move(d));
  }
  return theme;
}

// Distances are in scaled pixels. Fixed 48 at scale 2, asked for 64, gives |96 - 64| = 32.
// Threshold 48 with threshold 2 serves 46..50, so 64 gives 14. Scalable 16..256 gives 0.
int icon_size_distance(const IconThemeDir& d, int size) {
  const int scaled = d.size * d.scale;
  switch (d.type) {
    case IconThemeDir::Type::fixed: return std::abs(scaled - size);
    case IconThemeDir::Type::scalable:
      if (size < d.min_size * d.scale) return d.min_size * d.scale - size;
      if (size > d.max_size * d.scale) return size - d.max_size * d.scale;
      return 0;
    case IconThemeDir::Type::threshold:
      if (size < (d.size - d.threshold) * d.scale) return (d.size - d.threshold) * d.scale - size;
      if (size > (d.size + d.threshold) * d.scale) return size - (d.size + d.threshold) * d.scale;
      return 0;
  }
  return INT_MAX;
}

// Reads at most 64 KiB and returns the first gtk-icon-theme-name in a [Settings] group whose value
// is a plain name; an empty or path-like value is passed over and the search goes on.
std::string user_icon_theme(const fs::path& gtk_settings) {
  const auto text = read_bounded(gtk_settings, {64 * 1024, LastLink::follow, SizeKind::exact});
  if (text) {
    bool in_settings = false;
    std::size_t start = 0;
    while (start < text->size()) {
      std::size_t end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      const std::string_view line(text->data() + start, end - start);
      start = end + 1;
      if (const auto g = group_header(line)) {
        in_settings = *g == "Settings";
        continue;
      }
      const auto kv = split_key_line(line);
      if (in_settings && kv && kv->key == "gtk-icon-theme-name" && plain_name(kv->value)) return std::string(kv->value);
    }
  }
  return "Adwaita";
}

std::optional<fs::path> find_theme_icon(const IconLookup& lookup, std::string_view name, int size) {
  // Old entries name the file ("vlc.png"); the theme holds it by its plain name.
  for (std::string_view ext : {std::string_view(".png"), std::string_view(".svg"), std::string_view(".xpm")})
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) name.remove_suffix(ext.size());
  if (!plain_name(name)) return std::nullopt;

  std::vector<std::string> chain;
  std::vector<std::string> queue = {lookup.theme};
  std::set<std::string> seen;
  // Breadth first over the inherited themes, hicolor last whatever the themes say.
  for (std::size_t i = 0; i < queue.size() && chain.size() < kMaxThemes; ++i) {
    const std::string theme_name = queue[i];
    // hicolor is skipped here so that it appears once, at the end of the chain.
    if (!plain_name(theme_name) || theme_name == "hicolor" || !seen.insert(theme_name).second) continue;
    chain.push_back(theme_name);
    // Parents stop being queued once the queue holds 24 names, which bounds the index reads when
    // themes list many parents.
    if (queue.size() < kMaxThemes * 2)
      if (const auto theme = load_theme(lookup.bases, theme_name))
        for (const auto& parent : theme->inherits) queue.push_back(parent);
  }
  chain.emplace_back("hicolor");

  for (const std::string& theme_name : chain) {
    std::vector<fs::path> roots;
    for (const fs::path& base : lookup.bases)
      if (is_dir(base / theme_name)) roots.push_back(base / theme_name);
    if (roots.empty()) continue;
    const auto theme = load_theme(lookup.bases, theme_name);
    if (!theme) continue;
    std::vector<const IconThemeDir*> order;
    for (const auto& d : theme->dirs) order.push_back(&d);
    // stable_sort keeps the index's own order among folders at equal distance.
    std::stable_sort(order.begin(), order.end(), [size](const IconThemeDir* a, const IconThemeDir* b) {
      return icon_size_distance(*a, size) < icon_size_distance(*b, size);
    });
    // Nearness comes before base order: a nearer folder in a later base beats a farther one in the
    // first base.
    for (const IconThemeDir* d : order)
      for (const fs::path& root : roots)
        if (auto found = with_extension(root / d->path, name)) return found;
  }
  // Reached only when every theme in the chain, hicolor included, finds nothing.
  return with_extension(lookup.pixmaps, name);
}

}  // namespace vornix
