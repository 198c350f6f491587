#pragma once
// The permission categories of the Linux profile. Portal categories are rows of the desktop's
// permission store (what an app was allowed when it asked); static categories are sandbox holes
// a Flatpak app is built with or given by an override (files, devices, sockets).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/permission_store.hpp"

namespace vornix {

struct LinuxPermissionCategory {
  std::string id;
  std::string label;
  std::optional<StoreKey> store;  // portal categories only
};

// Portal categories first, then the static ones, each group in display order.
const std::vector<LinuxPermissionCategory>& linux_permission_categories();
const LinuxPermissionCategory* find_linux_category(std::string_view id);

// Whether a store row's values grant the access, and whether only in part. Devices, notifications,
// background and screenshots grant with "yes"; location with an accuracy other than "NONE",
// limited below "EXACT".
struct StoreVerdict {
  bool granted = false;
  bool limited = false;
};
StoreVerdict store_verdict(const StoreKey& key, const std::vector<std::string>& values);

}  // namespace vornix
