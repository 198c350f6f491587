#pragma once
// A property list, binary ("bplist00") or XML, whose root is a dictionary, reduced to what the
// program reads from one: the root's string values and its arrays' items. Application bundles'
// Info.plist, launch agents and simulator records are all read through this one reader.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct PropertyList {
  std::map<std::string, std::string> strings;  // the root's string values, by key
  // The root's arrays, by key: each item's text when it is a string, else nothing.
  std::map<std::string, std::vector<std::optional<std::string>>> arrays;

  // The value of `key` when it is a string (possibly empty), else nothing.
  std::optional<std::string> str(const std::string& key) const;
  // The first item of the array `key` when it is a string, else nothing.
  std::optional<std::string> first_of(const std::string& key) const;
};

// Nothing when the bytes are empty, over 4 GiB, not a property list, or not a dictionary at the
// root. Texts that are not UTF-8 are made so, lossily.
std::optional<PropertyList> parse_property_list(std::string_view bytes);

}  // namespace vornix
