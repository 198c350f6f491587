#include "commands/startup/startup_item.hpp"

namespace vornix {

Json to_json(const StartupItem& item) {
  Json j = Json::object();
  j["id"] = item.id;
  j["name"] = item.name;
  j["kind"] = item.kind;
  j["path"] = item.path;
  j["enabled"] = item.enabled;
  j["detail"] = item.detail ? Json(*item.detail) : Json(nullptr);
  j["displayName"] = item.display_name;
  j["appPath"] = item.app_path ? Json(*item.app_path) : Json(nullptr);
  return j;
}

}  // namespace vornix
