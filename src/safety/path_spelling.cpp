/*
 * Rewrites a path's spelling without touching the disk, and tests whether a text is one plain
 * name.
 */
#include "safety/path_spelling.hpp"

#include "base/path_text.hpp"

namespace vornix {

Result<std::filesystem::path> canonical_spelling(const std::filesystem::path& path) {
  const std::string& raw = path.native();
  // A NUL byte would end the path early at system calls, so it is refused, and only the text
  // before it is shown.
  if (raw.find('\0') != std::string::npos)
    return Err{"Refused: path contains a NUL byte: " + utf8_lossy(raw.substr(0, raw.find('\0')))};
  const bool absolute = !raw.empty() && raw[0] == '/';
  std::string out = absolute ? "/" : "";
  std::size_t pos = 0;
  while (pos < raw.size()) {
    std::size_t end = raw.find('/', pos);
    if (end == std::string::npos) end = raw.size();
    const std::string_view part(raw.data() + pos, end - pos);
    pos = end + 1;
    // Empty parts from repeated or trailing slashes and "." parts are dropped, while ".." is kept;
    // "a//./b/" becomes "a/b".
    if (part.empty() || part == ".") continue;
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
  }
  // A relative path made only of "." parts becomes "."; an absolute one such as "//." stays "/".
  if (out.empty() && !raw.empty()) out = ".";
  return std::filesystem::path(out);
}

// A single component that names an entry by itself: not empty, not a dot entry, and no slash or
// NUL.
bool is_plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace vornix
