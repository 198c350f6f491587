#pragma once
// A bundle's Contents/Info.plist, reduced to what the program reads from it: its string values.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

struct InfoPlist {
  std::map<std::string, std::string> strings;  // the root dictionary's string values, by key

  // The value of `key` when it is a string (possibly empty), else nothing.
  std::optional<std::string> str(const std::string& key) const;
};

// Parses a binary ("bplist00") or XML property list whose root is a dictionary.
std::optional<InfoPlist> parse_plist_dict(std::string_view bytes);

// The bundle's Contents/Info.plist: read directly, or else through `plutil -convert xml1 -o -`,
// which accepts forms the reader does not. Nothing when neither yields a dictionary.
std::optional<InfoPlist> read_info_plist(const std::filesystem::path& bundle);

}  // namespace vornix
