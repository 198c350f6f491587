/*
 * Reads property lists through libplist. parse_property_list picks the binary or XML reader from
 * the leading magic. It keeps the root in a shared_ptr whose deleter frees the whole tree, and
 * returns a PropertyList only for a dictionary root. The accessors look keys up in that root and
 * read strings through string_value, so copies of a PropertyList share one tree.
 */
#include "base/property_list.hpp"

#include <plist/plist.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "base/path_text.hpp"

namespace vornix {
namespace {

// Values are read by pointer and length, never through the library's copying getters: those
// abort the process on a string or key that holds a NUL byte, which any file may.
std::optional<std::string> string_value(plist_t node) {
  // A missing key and a key of another type both give nothing.
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  std::uint64_t len = 0;
  const char* s = plist_get_string_ptr(node, &len);
  if (s == nullptr) return std::string();
  // The view bounded by length keeps embedded NULs, and the lossy decoding makes the result valid
  // UTF-8.
  return utf8_lossy(std::string_view(s, static_cast<std::size_t>(len)));
}

plist_t array_named(plist_t root, const std::string& key) {
  plist_t node = plist_dict_get_item(root, key.c_str());
  // A key holding anything other than an array is treated as absent.
  return node != nullptr && plist_get_node_type(node) == PLIST_ARRAY ? node : nullptr;
}

}  // namespace

std::optional<std::string> PropertyList::str(const std::string& key) const {
  return string_value(plist_dict_get_item(root_.get(), key.c_str()));
}

std::optional<std::string> PropertyList::first_of(const std::string& key) const {
  plist_t array = array_named(root_.get(), key);
  if (array == nullptr || plist_array_get_size(array) == 0) return std::nullopt;
  return string_value(plist_array_get_item(array, 0));
}

std::size_t PropertyList::array_size(const std::string& key) const {
  plist_t array = array_named(root_.get(), key);
  return array != nullptr ? plist_array_get_size(array) : 0;
}

std::optional<PropertyList> parse_property_list(std::string_view bytes) {
  // The library takes a 32-bit length, so larger inputs are refused rather than truncated.
  if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  plist_t raw = nullptr;
  const auto len = static_cast<std::uint32_t>(bytes.size());
  // Only the eight-byte binary magic selects the binary reader; all other input goes to the XML
  // reader.
  if (bytes.substr(0, 8) == "bplist00") {
    plist_from_bin(bytes.data(), len, &raw);
  } else {
    plist_from_xml(bytes.data(), len, &raw);
  }
  // raw is wrapped even when the parse left it null; the deleter skips null, so every return below
  // frees the tree exactly once.
  std::shared_ptr<void> root(raw, [](void* p) {
    if (p != nullptr) plist_free(static_cast<plist_t>(p));
  });
  // A failed parse and a root that is an array or a scalar are both refused here.
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;
  return PropertyList(std::move(root));
}

}  // namespace vornix
