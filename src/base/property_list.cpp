#include "base/property_list.hpp"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "base/path_text.hpp"

namespace vornix {
namespace {

struct PlistFree {
  void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

std::optional<std::string> string_value(plist_t node) {
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  char* v = nullptr;
  plist_get_string_val(node, &v);
  if (v == nullptr) return std::nullopt;
  std::string s = utf8_lossy(v);
  std::free(v);
  return s;
}

std::vector<std::optional<std::string>> array_items(plist_t array) {
  std::vector<std::optional<std::string>> items;
  const std::uint32_t n = plist_array_get_size(array);
  items.reserve(n);
  for (std::uint32_t i = 0; i < n; ++i) items.push_back(string_value(plist_array_get_item(array, i)));
  return items;
}

}  // namespace

std::optional<std::string> PropertyList::str(const std::string& key) const {
  const auto it = strings.find(key);
  if (it == strings.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> PropertyList::first_of(const std::string& key) const {
  const auto it = arrays.find(key);
  if (it == arrays.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

std::optional<PropertyList> parse_property_list(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  plist_t raw = nullptr;
  const auto len = static_cast<std::uint32_t>(bytes.size());
  if (bytes.substr(0, 8) == "bplist00") {
    plist_from_bin(bytes.data(), len, &raw);
  } else {
    plist_from_xml(bytes.data(), len, &raw);
  }
  const PlistPtr root(raw);
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;

  PropertyList out;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(root.get(), &iter);
  if (!iter) return out;
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(root.get(), iter, &key, &value);
    if (!value) {
      std::free(key);
      break;
    }
    std::string k = key ? utf8_lossy(key) : std::string();
    std::free(key);
    switch (plist_get_node_type(value)) {
      case PLIST_STRING:
        if (auto s = string_value(value)) out.strings.emplace(std::move(k), std::move(*s));
        break;
      case PLIST_ARRAY:
        out.arrays.emplace(std::move(k), array_items(value));
        break;
      default:
        break;
    }
  }
  std::free(iter);
  return out;
}

}  // namespace vornix
