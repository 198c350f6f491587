#pragma once
// The privacy categories shown per application: which services of the privacy database belong
// to each, and which service names the reset tool takes for it.
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct PermissionCategory {
  std::string id;
  std::string label;
  std::vector<std::string> db_services;     // listing and the check after a reset
  std::vector<std::string> reset_services;  // passed to tccutil, in this order
};

const std::vector<PermissionCategory>& permission_categories();
const PermissionCategory* find_category(std::string_view id);
// The category a database service belongs to (exact match), or nullptr.
const PermissionCategory* category_of_service(std::string_view service);

}  // namespace vornix
