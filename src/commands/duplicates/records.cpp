/*
 * Builds the duplicate finder's records from paths and turns files, groups and whole scans into
 * the JSON the front end receives, nesting files inside groups inside the scan.
 */
#include "commands/duplicates/records.hpp"

#include <sys/stat.h>

#include "base/last_component.hpp"
#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "platform/file_status.hpp"
#include "platform/stat_times.hpp"

namespace vornix {

DupFile to_dup_file(const std::filesystem::path& path) {
  DupFile f;
  f.path = path;
  auto last = last_component(path.native());
  // A path with no last component keeps an empty name.
  if (last) f.name = utf8_lossy(*last);
  struct stat st;
  // A link is not followed, so the time is the link's own. A failed status or a time before 1970
  // leaves modified_secs empty, shown as null.
  if (file_status(path, Follow::no, st) == 0) {
    const timespec modified = modified_time(st);
    if (modified.tv_sec >= 0) f.modified_secs = static_cast<std::uint64_t>(modified.tv_sec);
  }
  return f;
}

Json to_json(const DupFile& f) {
  Json j;
  j["path"] = path_text(f.path);
  j["name"] = f.name;
  j["modifiedSecs"] = json_or_null(f.modified_secs);
  // pathUri appears only when lossy_path_uri yields one; otherwise the key is absent.
  if (auto uri = lossy_path_uri(f.path)) j["pathUri"] = std::move(*uri);
  return j;
}

Json to_json(const DuplicateGroup& g) {
  Json files = Json::array();
  for (const auto& f : g.files) files.push_back(to_json(f));
  Json j;
  j["hash"] = g.hash;
  j["sizeBytes"] = g.size_bytes;
  j["files"] = std::move(files);
  return j;
}

Json to_json(const DuplicateScan& s) {
  Json groups = Json::array();
  for (const auto& g : s.groups) groups.push_back(to_json(g));
  Json j;
  j["groups"] = std::move(groups);
  j["totalWastedBytes"] = s.total_wasted_bytes;
  return j;
}

}  // namespace vornix
