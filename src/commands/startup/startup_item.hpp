#pragma once
// One entry of the startup list: a login item or one of the user's launch agents.
#include <optional>
#include <string>

#include "lib/json.hpp"

namespace vornix {

struct StartupItem {
  std::string id;    // "agent:" + file name, or "login:" + name
  std::string name;
  std::string kind;  // "launch-agent" or "login-item"
  std::string path;
  bool enabled = true;
  std::optional<std::string> detail;
  std::string display_name;
  std::optional<std::string> app_path;
};

Json to_json(const StartupItem& item);

}  // namespace vornix
