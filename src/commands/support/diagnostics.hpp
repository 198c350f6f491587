#pragma once
// A short record about the program and the system, shown by the page and copied into support
// requests. Never fails.
#include <string>

#include "lib/json.hpp"
#include "platform/system_info.hpp"

namespace vornix {

struct Diagnostics {
  std::string app_version;
  std::string os;
  std::string kernel;
  std::string arch;  // the architecture this binary was built for
};

// The long version; else name and short version; else the name; else "macOS". The kernel's
// type defaults to "Darwin" when it cannot be read.
std::string os_text(const OsInfo& facts);

Diagnostics diagnostics_from(const OsInfo& facts);
Diagnostics get_diagnostics();

// {"appVersion","os","kernel","arch"} in that order.
Json to_json(const Diagnostics& d);

}  // namespace vornix
