// Flatpak metadata and override key files, and the static grants read from them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/permissions/flatpak_grants.hpp"
#include "platform/flatpak_key_file.hpp"

namespace {

// This removes each filesystems item whose static category is "files", which gives
// without_list_items something to take out.
bool drop_files(std::string_view item) { return vornix::static_category("filesystems", item) == "files"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vornix::FlatpakKeyFile file = vornix::parse_flatpak_key_file(text);
  // However many lines the input has, the parser keeps no more values than
  // kFlatpakKeyFileMaxLines.
  if (file.values.size() > vornix::kFlatpakKeyFileMaxLines) std::abort();
  for (const auto& v : file.values)
    if (v.key.empty() || vornix::split_key_list(v.value).size() > vornix::kFlatpakListMaxItems) std::abort();
  (void)file.groups_with_prefix("Extension ");
  // The same file is given as both the metadata layer and the user override layer, so the merge
  // sees every key overlap, and it must still yield at most seven grants.
  const auto grants = vornix::static_grants({{file, vornix::LayerOrigin::Metadata}, {file, vornix::LayerOrigin::UserOverride}});
  if (grants.size() > 7) std::abort();
  // Taking items out never adds to the text.
  if (const auto changed = vornix::without_list_items(text, "Context", "filesystems", drop_files))
    if (changed->size() > text.size() + 1) std::abort();
  return 0;
}
