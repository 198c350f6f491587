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
  return j;
}

}  // namespace vornix
