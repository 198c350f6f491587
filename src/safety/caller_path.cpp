/*
 * Turns each text a caller sends back into a path. A file URI is decoded into its exact bytes;
 * plain text is taken as written unless it holds the replacement marker. In that case the text
 * must name an existing item, and no marked part may read the same as another name in its folder.
 * to_paths converts a whole request in order.
 */
#include "safety/caller_path.hpp"

#include <string_view>

#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/try.hpp"
#include "fs_walk/entry.hpp"
#include "platform/list_names.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Whether `component` may be the lossy text of another name in `folder`: one that reads the
// same, or a folder that cannot be listed to tell.
bool may_stand_for_another(const fs::path& folder, const std::string& component) {
  // An empty folder means a relative path at its first part, so the current directory is listed.
  Result<std::vector<std::string>> names = list_names(folder.empty() ? fs::path(".") : folder);
  // A folder that cannot be listed cannot prove the name unique, so it counts as ambiguous.
  if (!names) return true;
  for (const std::string& n : *names)
    if (n != component && utf8_lossy(n) == component) return true;
  return false;
}

Result<fs::path> from_text(const std::string& text) {
  fs::path path(text);
  // Text without the marker is used as given, with no check that it exists.
  if (text.find(kReplacement) == std::string::npos) return path;
  if (!stat_path(path, Follow::no))
    return Err{"Refused: path names no item exactly (a name that is not valid UTF-8 was replaced) — scan again: " +
               text};
  fs::path folder;
  for (const fs::path& part : path) {
    // Only marked parts are checked, each against the folder built from the parts before it.
    if (part.native().find(kReplacement) != std::string::npos && may_stand_for_another(folder, part.native()))
      return Err{"Refused: path is ambiguous (another item reads the same once names that are not valid UTF-8 are "
                 "replaced) — scan again: " +
                 text};
    folder /= part;
  }
  return path;
}

}  // namespace

Result<fs::path> path_from_caller(const std::string& text) {
  if (!is_file_uri(text)) return from_text(text);
  auto path = path_of_file_uri(text);
  if (!path) return Err{"Refused: not a valid file URI: " + text};
  return std::move(*path);
}

Result<std::vector<fs::path>> to_paths(const std::vector<std::string>& texts) {
  std::vector<fs::path> out;
  out.reserve(texts.size());
  for (const std::string& t : texts) {
    fs::path p = TRY(path_from_caller(t));
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace vornix
