#pragma once
// Flatpak's key files: an installed ref's "metadata" and the override files the user (or the
// administrator) writes to widen or narrow an app's sandbox. Anyone who can install a Flatpak
// writes its metadata, so the text is read small and odd lines are skipped, never trusted.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace vornix {

// Larger than any real metadata or override file; a bigger one is not what we expect.
inline constexpr std::size_t kFlatpakKeyFileCap = 256 * 1024;
inline constexpr std::size_t kFlatpakKeyFileMaxLines = 4096;
// A list value ("home;xdg-download:ro;") keeps at most this many items.
inline constexpr std::size_t kFlatpakListMaxItems = 512;

struct KeyFileValue {
  std::string group;
  std::string key;
  std::string value;  // raw, trimmed
};

struct FlatpakKeyFile {
  std::vector<KeyFileValue> values;  // in file order; a repeated key in one group keeps its first
  // The value of `key` in `group`, or nothing.
  const std::string* get(std::string_view group, std::string_view key) const;
  // The names of groups that start with `prefix` ("Extension "), in file order, once each.
  std::vector<std::string> groups_with_prefix(std::string_view prefix) const;
};

// At most kFlatpakKeyFileCap bytes and kFlatpakKeyFileMaxLines lines are looked at.
FlatpakKeyFile parse_flatpak_key_file(std::string_view text);

// "a;b;;c;" → {"a", "b", "c"}: empty items dropped, at most kFlatpakListMaxItems.
std::vector<std::string> split_key_list(std::string_view value);

// The key file at `path` (links followed: installations link "current" and "active"), parsed;
// an error when it is missing, not a regular file or over the cap.
Result<FlatpakKeyFile> read_flatpak_key_file(const std::filesystem::path& path);

// The text with the items `drop` says no to removed from the list `key` of `group`; a list left
// empty loses its line. Every other line stays as it was. Nothing when the file has no such list.
std::optional<std::string> without_list_items(std::string_view text, std::string_view group, std::string_view key,
                                              bool (*drop)(std::string_view item));

}  // namespace vornix
