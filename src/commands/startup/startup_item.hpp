#pragma once
// One entry of the startup list: a login item or one of the user's launch agents (on Linux an
// autostart entry or a systemd user unit).
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace vornix {

// What the Linux profile tells beside the common keys.
struct LinuxStartupDetails {
  bool system = false;     // the entry or unit comes from the system's folders (maybe overridden)
  bool removable = false;  // the user's own file, which may go to the Trash
  std::vector<std::string> only_show_in;  // desktops the entry is limited to
  std::vector<std::string> not_show_in;   // desktops it is kept from
  std::optional<std::string> flatpak;     // the Flatpak app that made the entry (X-Flatpak)
};

struct StartupItem {
  // "agent:" + file name, or "login:" + name; on Linux "autostart:" + file name or "unit:" + unit
  std::string id;
  std::string name;
  std::string kind;  // "launch-agent" or "login-item"
  std::string path;
  bool enabled = true;
  std::optional<std::string> detail;
  std::string display_name;
  std::optional<std::string> app_path;
  std::optional<LinuxStartupDetails> linux_details;  // Linux profile only
};

Json to_json(const StartupItem& item);

}  // namespace vornix
