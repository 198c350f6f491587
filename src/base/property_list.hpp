#pragma once
// A property list, binary ("bplist00") or XML, whose root is a dictionary, read for the few values
// the program asks of it by name. Application bundles' Info.plist, launch agents and simulator
// records are all read through this one reader.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

class PropertyList {
 public:
  explicit PropertyList(std::shared_ptr<void> root) : root_(std::move(root)) {}

  // The value of `key` when it is a string (possibly empty), else nothing.
  std::optional<std::string> str(const std::string& key) const;
  // The first item of the array `key` when it is a string, else nothing.
  std::optional<std::string> first_of(const std::string& key) const;
  // How many items the array `key` holds (0 when it is no array).
  std::size_t array_size(const std::string& key) const;

 private:
  std::shared_ptr<void> root_;  // the parsed dictionary
};

// Nothing when the bytes are empty, over 4 GiB, not a property list, or not a dictionary at the
// root. Texts that are not UTF-8 are made so, lossily; one holding NUL bytes is read, not fatal.
std::optional<PropertyList> parse_property_list(std::string_view bytes);

}  // namespace vornix
