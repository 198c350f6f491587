#pragma once
// A bundle's Contents/Info.plist.
#include <filesystem>
#include <optional>

#include "base/property_list.hpp"

namespace vornix {

// A bundle's property list: the program reads its string values.
using InfoPlist = PropertyList;

// The bundle's Contents/Info.plist: read directly, or else through `plutil -convert xml1 -o -`,
// which accepts forms the reader does not. Nothing when neither yields a dictionary.
std::optional<InfoPlist> read_info_plist(const std::filesystem::path& bundle);

}  // namespace vornix
