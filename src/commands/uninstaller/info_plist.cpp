#include "commands/uninstaller/info_plist.hpp"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "base/process.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {
namespace {

struct PlistFree {
  void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

std::string take_c_string(char* s) {
  std::string out = s ? s : "";
  std::free(s);
  return out;
}

}  // namespace

std::optional<std::string> InfoPlist::str(const std::string& key) const {
  const auto it = strings.find(key);
  if (it == strings.end()) return std::nullopt;
  return it->second;
}

std::optional<InfoPlist> parse_plist_dict(std::string_view bytes) {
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

  InfoPlist out;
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
    std::string k = take_c_string(key);
    if (plist_get_node_type(value) == PLIST_STRING) {
      char* v = nullptr;
      plist_get_string_val(value, &v);
      out.strings.emplace(std::move(k), take_c_string(v));
    }
  }
  std::free(iter);
  return out;
}

std::optional<InfoPlist> read_info_plist(const std::filesystem::path& bundle) {
  const auto plist_path = bundle / "Contents" / "Info.plist";
  // Only a file we could read is handed to plutil: whatever it stands for, a pipe or a link to a
  // device would hold the tool as long as it would hold us.
  const auto bytes = read_bounded(plist_path);
  if (!bytes) return std::nullopt;
  if (auto dict = parse_plist_dict(*bytes)) return dict;
  const auto converted = run_process({"plutil", "-convert", "xml1", "-o", "-", plist_path.string()});
  if (!converted.success()) return std::nullopt;
  return parse_plist_dict(converted.out);
}

}  // namespace vornix
