#pragma once
// A short record about the program and the system, shown by the page and copied into support
// requests. Never fails.
#include <string>

#include "base/json.hpp"
#include "base/platform_profile.hpp"
#include "platform/system_info.hpp"

namespace vornix {

struct Diagnostics {
  std::string app_version;
  std::string os;
  std::string kernel;
  std::string arch;  // the architecture this binary was built for
  std::string platform;  // the profile the features use: "macos" or "linux"
};

// The long version; else name and short version; else the name; else "macOS". The kernel's
// type defaults to "Darwin" when it cannot be read.
std::string os_text(const OsInfo& facts);

Diagnostics diagnostics_from(const OsInfo& facts, Platform platform);
Diagnostics get_diagnostics(Platform platform);

// {"appVersion","os","kernel","arch","platform"} in that order.
Json to_json(const Diagnostics& d);

}  // namespace vornix
