#pragma once
// Desktop entries (*.desktop key files): the keys of their "[Desktop Entry]" group. Anyone may
// place such a file, so the text is read small and through the bounded file helper, and odd
// lines are skipped rather than trusted.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"

namespace vornix {

// Larger than any real entry; a bigger file is not what we expect and is refused.
inline constexpr std::size_t kDesktopEntryCap = 256 * 1024;

struct DesktopEntry {
  // The group's keys without a locale ("Name", not "Name[fr]"), values unescaped, in file order;
  // the first of a repeated key wins.
  std::vector<std::pair<std::string, std::string>> keys;
  // The keys with a locale ("Name[fr_FR]"), whole, values unescaped, in file order.
  std::vector<std::pair<std::string, std::string>> localized_keys;

  const std::string* get(std::string_view key) const;
  // The value for `locale` ("fr_FR.UTF-8@euro", "fr"), matched as the key-file format says:
  // lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang, then the key without a locale.
  const std::string* localized(std::string_view key, std::string_view locale) const;
  // A boolean key: true only for the text "true", false only for "false", else nothing.
  std::optional<bool> flag(std::string_view key) const;
  // A list key ("GNOME;KDE;"): its items, empty ones dropped.
  std::vector<std::string> list(std::string_view key) const;
};

// The "[Desktop Entry]" group of a key file's text; nothing when the text has none. At most the
// first 4096 lines and kDesktopEntryCap bytes are looked at.
std::optional<DesktopEntry> parse_desktop_entry(std::string_view text);

// One line of a key file taken apart: the key with its locale, and the raw value. Nothing for a
// comment, a group header, a blank or malformed line.
struct KeyLine {
  std::string_view key;  // "Name[fr]" stays whole
  std::string_view value;
};
std::optional<KeyLine> split_key_line(std::string_view line);
// "[Desktop Entry]" for a group header line; nothing for any other line.
std::optional<std::string_view> group_header(std::string_view line);

// The file at `path` (a link followed: entries are often links into a package's folder), parsed.
Result<DesktopEntry> read_desktop_entry(const std::filesystem::path& path);

}  // namespace vornix
