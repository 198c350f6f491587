/*
 * Turns a startup item into the JSON record sent out. Absent optional values become null. The
 * Linux keys appear only when the item carries Linux details.
 */
#include "commands/startup/startup_item.hpp"

namespace vornix {

Json to_json(const StartupItem& item) {
  Json j = Json::object();
  j["id"] = item.id;
  j["name"] = item.name;
  j["kind"] = item.kind;
  j["path"] = item.path;
  j["enabled"] = item.enabled;
  j["detail"] = json_or_null(item.detail);
  j["displayName"] = item.display_name;
  j["appPath"] = json_or_null(item.app_path);
  if (const auto& d = item.linux_details) {
    j["system"] = d->system;
    j["removable"] = d->removable;
    j["onlyShowIn"] = d->only_show_in;
    j["notShowIn"] = d->not_show_in;
    j["flatpak"] = json_or_null(d->flatpak);
  }
  return j;
}

}  // namespace vornix
