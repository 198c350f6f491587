/*
 * Finds the user's standard folders from ~/.config/user-dirs.dirs. read_user_dirs reads the file
 * and parse_user_dirs takes each XDG_*_DIR line through unquote and folder_of into the matching
 * optional field, chosen by slot. user_dir and user_dir_in_home then answer with the named folder,
 * or with the kKeys fallback name under home when none is set or usable.
 */
#include "platform/user_dirs.hpp"

#include <array>
#include <string>
#include <utility>

#include "base/path_text.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxText = 64 * 1024;
constexpr std::size_t kMaxLines = 256;

struct Key {
  std::string_view name;
  UserDir which;
  std::string_view fallback;
};

// Each entry ties a file key to its UserDir and to the folder name under home used when no value
// is given.
constexpr std::array<Key, 8> kKeys = {{
    {"XDG_DESKTOP_DIR", UserDir::Desktop, "Desktop"},
    {"XDG_DOCUMENTS_DIR", UserDir::Documents, "Documents"},
    {"XDG_DOWNLOAD_DIR", UserDir::Download, "Downloads"},
    {"XDG_MUSIC_DIR", UserDir::Music, "Music"},
    {"XDG_PICTURES_DIR", UserDir::Pictures, "Pictures"},
    {"XDG_PUBLICSHARE_DIR", UserDir::PublicShare, "Public"},
    {"XDG_TEMPLATES_DIR", UserDir::Templates, "Templates"},
    {"XDG_VIDEOS_DIR", UserDir::Videos, "Videos"},
}};

// Returns a reference into d; the last return is reached only for a value outside the listed
// cases.
std::optional<fs::path>& slot(UserDirs& d, UserDir which) {
  switch (which) {
    case UserDir::Desktop: return d.desktop;
    case UserDir::Documents: return d.documents;
    case UserDir::Download: return d.download;
    case UserDir::Music: return d.music;
    case UserDir::Pictures: return d.pictures;
    case UserDir::PublicShare: return d.public_share;
    case UserDir::Templates: return d.templates;
    case UserDir::Videos: return d.videos;
  }
  return d.desktop;
}

// For a value not in kKeys, the first entry is returned.
const Key& key_of(UserDir which) {
  for (const Key& k : kKeys)
    if (k.which == which) return k;
  return kKeys[0];
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The text between double quotes with the shell's escapes inside them undone; nothing when the
// value is not one quoted word.
std::optional<std::string> unquote(std::string_view v) {
  if (v.size() < 2 || v.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < v.size(); ++i) {
    const char c = v[i];
    // The closing quote must be the last character: "\"a\" b" yields nothing.
    if (c == '"') return i + 1 == v.size() ? std::optional<std::string>(out) : std::nullopt;
    // Only a backslash before '"', '\', '$' or '`' is undone; any other backslash is kept as
    // written.
    if (c == '\\' && i + 1 < v.size()) {
      const char n = v[i + 1];
      if (n == '"' || n == '\\' || n == '$' || n == '`') {
        out += n;
        ++i;
        continue;
      }
    }
    if (c == '\0') return std::nullopt;
    out += c;
  }
  return std::nullopt;
}

std::optional<fs::path> folder_of(const std::string& value, const fs::path& home) {
  fs::path p;
  if (value.rfind("$HOME", 0) == 0) {
    const std::string rest = value.substr(5);
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // "$HOMEX" is another variable
    // relative_path drops the leading '/' of rest, which would otherwise replace home in the join.
    // For example, "$HOME/Music" becomes home/Music, and "$HOME" alone becomes home.
    p = home / fs::path(rest).relative_path();
  } else if (!value.empty() && value.front() == '/') {
    p = value;
  } else {
    return std::nullopt;
  }
  // This check runs before lexically_normal, which would otherwise fold the ".." away.
  for (const auto& c : p)
    if (c == "..") return std::nullopt;
  p = p.lexically_normal();
  // "$HOME/Downloads/" names the folder itself.
  while (p.has_relative_path() && p.filename().empty()) p = p.parent_path();
  return p;
}

}  // namespace

UserDirs parse_user_dirs(std::string_view text, const fs::path& home) {
  UserDirs dirs;
  text = text.substr(0, kMaxText);
  std::size_t lines = 0;
  // Blank and comment lines count toward the line limit too.
  while (!text.empty() && lines++ < kMaxLines) {
    const std::size_t nl = text.find('\n');
    std::string_view line = trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view name = trim(line.substr(0, eq));
    for (const Key& k : kKeys) {
      if (k.name != name) continue;
      const auto value = unquote(trim(line.substr(eq + 1)));
      if (!value) break;
      // Unknown names are ignored. An unusable value leaves the field as it was, and a later valid
      // line for the same key overwrites an earlier one.
      if (auto folder = folder_of(*value, home)) slot(dirs, k.which) = std::move(*folder);
      break;
    }
  }
  return dirs;
}

UserDirs read_user_dirs(const fs::path& home) {
  auto text = read_bounded(home / ".config/user-dirs.dirs", ReadLimits{kMaxText});
  // A missing or unreadable file leaves every folder unset, so all of them fall back.
  if (!text) return {};
  return parse_user_dirs(*text, home);
}

fs::path user_dir(const UserDirs& dirs, UserDir which, const fs::path& home) {
  // slot takes a non-const reference, so it works on a copy of the const argument.
  UserDirs copy = dirs;
  const auto& named = slot(copy, which);
  return named ? *named : home / key_of(which).fallback;
}

fs::path user_dir_in_home(const UserDirs& dirs, UserDir which, const fs::path& home) {
  const fs::path named = user_dir(dirs, which, home);
  const fs::path fallback = home / key_of(which).fallback;
  // The fallback is answered when path_starts_with rejects named against home, or when path_equal
  // matches it to home.
  if (!path_starts_with(named, home) || path_equal(named, home)) return fallback;
  const fs::path rel = named.lexically_relative(home);
  // A first component starting with '.', e.g. ".cache/x", or one that is empty also gives the
  // fallback.
  if (rel.empty() || rel.begin()->native().empty() || rel.begin()->native().front() == '.') return fallback;
  return named;
}

}  // namespace vornix
