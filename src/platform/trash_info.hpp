#pragma once
// The description file of an item in a freedesktop.org Trash (info/NAME.trashinfo), read back:
//   [Trash Info]
//   Path=<the original path, percent-encoded>
//   DeletionDate=<YYYY-MM-DDThh:mm:ss>
// The file lies in a folder other programs write to, so any text is expected: what is not a
// well-formed description (no group, no path, a key given twice, a bad escape) is none.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// Longer than any description of a path within the system's limit (4,096 bytes, each written
// as at most three characters) with its date.
inline constexpr std::size_t kTrashInfoMaxBytes = 16384;

struct TrashInfo {
  std::string path;           // the decoded bytes: absolute, or relative to the volume's top
  std::string deletion_date;  // as written, "" when missing
};

std::optional<TrashInfo> parse_trash_info(std::string_view text);

}  // namespace vornix
