#include "commands/uninstaller/info_plist.hpp"

#include "platform/bounded_read.hpp"
#include "platform/process.hpp"

namespace vornix {

std::optional<InfoPlist> read_info_plist(const std::filesystem::path& bundle) {
  const auto plist_path = bundle / "Contents" / "Info.plist";
  // Only a file we could read is handed to plutil: whatever it stands for, a pipe or a link to a
  // device would hold the tool as long as it would hold us.
  const auto bytes = read_bounded(plist_path);
  if (!bytes) return std::nullopt;
  if (auto dict = parse_property_list(*bytes)) return dict;
  const auto converted = run_process({"plutil", "-convert", "xml1", "-o", "-", plist_path.string()});
  if (!converted.success()) return std::nullopt;
  return parse_property_list(converted.out);
}

}  // namespace vornix
