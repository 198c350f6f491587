#pragma once
// systemd unit files (*.service, *.timer, ...): the few settings the startup list shows. The
// file is read small through the bounded file helper; odd lines are skipped.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace vornix {

inline constexpr std::size_t kUnitFileCap = 256 * 1024;

struct UnitSetting {
  std::string section;  // "Unit", "Service", ...
  std::string key;
  std::string value;    // continuation lines joined with a space
};

struct UnitFile {
  std::vector<UnitSetting> settings;  // in file order
  // The first value of `key` in `section`, or nothing.
  const std::string* get(std::string_view section, std::string_view key) const;
};

// At most the first 4096 lines and kUnitFileCap bytes are looked at; a value runs over at most
// 64 continuation lines.
UnitFile parse_unit_file(std::string_view text);

// The file at `path`, a link followed (units are enabled through links), parsed.
Result<UnitFile> read_unit_file(const std::filesystem::path& path);

}  // namespace vornix
