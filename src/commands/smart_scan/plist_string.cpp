#include "commands/smart_scan/plist_string.hpp"

#include <plist/plist.h>

#include <cstdint>
#include <limits>

#include "base/path_text.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {
namespace {

struct PlistFree {
  plist_t p = nullptr;
  ~PlistFree() {
    if (p) plist_free(p);
  }
};

}  // namespace

std::optional<std::string> plist_string(const std::filesystem::path& file, const std::string& key) {
  const auto data = read_bounded(file);
  if (!data || data->empty() || data->size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  PlistFree root;
  plist_from_memory(data->data(), static_cast<std::uint32_t>(data->size()), &root.p);
  if (root.p == nullptr || plist_get_node_type(root.p) != PLIST_DICT) return std::nullopt;
  plist_t node = plist_dict_get_item(root.p, key.c_str());
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  std::uint64_t len = 0;
  const char* s = plist_get_string_ptr(node, &len);
  if (s == nullptr) return std::nullopt;
  return utf8_lossy(std::string_view(s, static_cast<std::size_t>(len)));
}

}  // namespace vornix
