#pragma once
// The duplicate finder's records and their JSON form.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace vornix {

struct DupFile {
  std::filesystem::path path;  // exact; the result shows its text, and its URI where that is lossy
  std::string name;  // empty when the path has no last component
  std::optional<std::uint64_t> modified_secs;
};

struct DuplicateGroup {
  std::string hash;  // 64 lowercase hex digits
  std::uint64_t size_bytes = 0;
  std::vector<DupFile> files;
};

struct DuplicateScan {
  std::vector<DuplicateGroup> groups;
  std::uint64_t total_wasted_bytes = 0;
};

// Path, name and modification time (of the file itself, a link not followed; null when it
// cannot be read or lies before 1970).
DupFile to_dup_file(const std::filesystem::path& path);

Json to_json(const DupFile& f);
Json to_json(const DuplicateGroup& g);
Json to_json(const DuplicateScan& s);

}  // namespace vornix
