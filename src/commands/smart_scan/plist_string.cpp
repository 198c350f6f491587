/*
 * Reads the file within read_bounded's default limits, parses it as a property list and returns
 * the key's string; any failure gives nothing.
 */
#include "commands/smart_scan/plist_string.hpp"

#include "base/property_list.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {

std::optional<std::string> plist_string(const std::filesystem::path& file, const std::string& key) {
  const auto data = read_bounded(file);
  if (!data) return std::nullopt;
  const auto list = parse_property_list(*data);
  if (!list) return std::nullopt;
  return list->str(key);
}

}  // namespace vornix
