#pragma once
// The safety policy's tables, one set per platform profile. Each profile lists only the places
// its own features propose, so the rows of one never widen what the other admits. Rows are
// relative to the home folder unless absolute; in a row, "*" stands for any one name.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/platform_profile.hpp"

namespace vornix {

struct SafetyTables {
  // Cleanable folders: their contents are admitted, never the folder itself.
  std::vector<std::string> whitelist_roots;
  // Cleanable as a whole: the item itself and its contents (a Snap's cache folder, a rotated log).
  std::vector<std::string> whole_items;
  // Cleanable only as one item, what lies inside it staying out of reach (a removed snap's home).
  std::vector<std::string> exact_items;
  // Application bundles: a name with this ending directly in one of these folders ("~/" for
  // the home folder) is admitted; with `bundle_is_file` only a regular file.
  std::string bundle_suffix;
  std::vector<std::string> bundle_folders;
  bool bundle_is_file = false;
  // Protected system locations (absolute), with the places below them that hold user files.
  std::vector<std::string> system_locations;
  std::vector<std::string> system_exceptions;
  // Top-level names under "/" that block every name starting with them ("lib" for /lib64).
  std::vector<std::string> system_prefixes;
  // Protected places in the home folder.
  std::vector<std::string> protected_home;
  // Folders of the home folder the tree rule never trashes whole.
  std::vector<std::string> top_level_folders;
};

// The tables of a profile for this home folder: on Linux the user's Downloads and the other
// localised folders named in ~/.config/user-dirs.dirs take part.
SafetyTables safety_tables(Platform platform, const std::filesystem::path& home);

// Where `path` meets `row` below `base`, compared component by component ("*" any one name):
// the matching leading part of `path`, which is `path` itself unless `prefix` lets it go on
// below the row. Nothing when it does not match.
std::optional<std::filesystem::path> match_row(const std::filesystem::path& path, const std::filesystem::path& base,
                                               const std::string& row, bool prefix);

}  // namespace vornix
