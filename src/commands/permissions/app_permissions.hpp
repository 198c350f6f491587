#pragma once
// Which privacy permissions each application holds, and taking one back.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/result.hpp"
#include "commands/permissions/tcc_reader.hpp"

namespace vornix {

struct Permission {
  std::string label;
  std::string category;
  bool limited = false;
  bool system = false;
};

struct AppPermissions {
  std::string client;
  std::string name;
  bool is_path = false;
  bool installed = false;
  std::vector<Permission> permissions;
};

Json to_json(const AppPermissions& app);

// Where the system finds the application with a bundle identifier, if it knows one.
using BundleLookup = std::function<std::optional<std::filesystem::path>(const std::string& bundle_id)>;

// One client's record: one permission per category (full before limited, user before system),
// sorted by label; name and installed state from the path or the bundle lookup.
AppPermissions app_record(const std::string& client, std::vector<Permission> perms, const BundleLookup& lookup);

// The body of the listing: "FDA_REQUIRED" without Full Disk Access, else every client with at
// least one known grant, sorted by lower-cased name.
Result<std::vector<AppPermissions>> collect_permissions(bool full_disk_access, const TccSources& sources,
                                                        const BundleLookup& lookup);

// Resets one category for one bundle identifier with the given reset tool, then checks both
// databases again.
Status reset_sync(const std::string& category, const std::string& client, const TccSources& sources,
                  const std::string& tccutil = "/usr/bin/tccutil");

}  // namespace vornix
