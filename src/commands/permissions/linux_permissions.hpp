#pragma once
// Permissions in the Linux profile: the portal grants of the desktop's permission store and the
// static sandbox grants of each installed Flatpak app, per application id; a reset takes one
// category back and reads the state again.
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "commands/permissions/app_permissions.hpp"

namespace vornix {

struct LinuxPermissionSources {
  Result<std::string> bus = Err{"no session bus"};  // the session bus's address, or why none
  std::filesystem::path user_installation;          // ~/.local/share/flatpak
  std::filesystem::path system_installation;        // /var/lib/flatpak
  std::filesystem::path system_root;                // "/" in the product; snaps are under <root>/snap
};

// The places for this home, the system's below `system_root`, and this session's bus.
LinuxPermissionSources linux_permission_sources(const std::filesystem::path& home,
                                                const std::filesystem::path& system_root);

// The prefix of the listing's error when the permission store cannot be read; the page shows
// it as such rather than as an empty list.
inline constexpr const char* kStoreUnavailable = "PERMISSION_STORE_UNAVAILABLE";

// Every application id holding at least one granted category, sorted by lower-cased name.
Result<std::vector<AppPermissions>> collect_linux_permissions(const LinuxPermissionSources& sources);

// Takes one category back from one application id: the store row is deleted, or the category's
// items are taken out of the user's override file for the app. Then reads again, and fails when
// the access is still granted.
Status reset_linux_permission(const std::string& category, const std::string& client,
                              const LinuxPermissionSources& sources);

}  // namespace vornix
