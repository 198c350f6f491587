/*
 * Reads back a Trash description by splitting the text into lines, skipping blank and '#' lines,
 * and keeping only the Path and DeletionDate keys of the single [Trash Info] group. Any structural
 * oddity rejects the whole text, and the path is percent-decoded only after every line has passed.
 */
#include "platform/trash_info.hpp"

#include "base/path_uri.hpp"

namespace vornix {
namespace {

// Key files allow blanks around the key and the "=".
std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<TrashInfo> parse_trash_info(std::string_view text) {
  if (text.size() > kTrashInfoMaxBytes) return std::nullopt;
  enum class Group { none, info, other } group = Group::none;
  bool seen_info = false;
  std::optional<std::string> path_value, date;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // On the last line without a newline, nl is npos, so the whole remaining text is consumed.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The '#' test looks at the untrimmed line, so only a '#' in the first column marks a comment.
    if (trim_blanks(line).empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line == "[Trash Info]") {
        if (seen_info) return std::nullopt;  // two descriptions in one file
        seen_info = true;
        group = Group::info;
      } else if (line.back() == ']' && group != Group::none) {
        group = Group::other;
      } else {
        return std::nullopt;  // the first group is not ours, or a broken header
      }
      continue;
    }
    const std::size_t eq = line.find('=');
    // A line without '=', or a key line before any header, means the text is no description.
    if (eq == std::string_view::npos || group == Group::none) return std::nullopt;
    if (group != Group::info) continue;
    const std::string_view key = trim_blanks(line.substr(0, eq));
    const std::string_view value = trim_blanks(line.substr(eq + 1));
    std::optional<std::string>* slot = key == "Path" ? &path_value : key == "DeletionDate" ? &date : nullptr;
    if (!slot) continue;
    if (*slot) return std::nullopt;  // given twice: which one holds is anyone's guess
    *slot = std::string(value);
  }
  if (!path_value) return std::nullopt;
  // A bad escape, or a Path that decodes to nothing (e.g. "Path=" alone), yields none; a missing
  // date becomes "".
  std::optional<std::string> path = percent_decode_path(*path_value);
  if (!path || path->empty()) return std::nullopt;
  return TrashInfo{std::move(*path), date.value_or("")};
}

}  // namespace vornix
