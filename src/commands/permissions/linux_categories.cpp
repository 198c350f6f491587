/*
 * Defines the Linux permission categories, portal ones tied to a permission-store table and key
 * and static ones without a key. It also reads whether a store row grants access. Lookup by id
 * scans the table in order.
 */
#include "commands/permissions/linux_categories.hpp"

namespace vornix {

const std::vector<LinuxPermissionCategory>& linux_permission_categories() {
  // Built once on first call; the order here is the display order, portal categories first.
  static const std::vector<LinuxPermissionCategory> table = {
      {"camera", "Camera", StoreKey{"devices", "camera"}},
      {"microphone", "Microphone", StoreKey{"devices", "microphone"}},
      {"speakers", "Speakers", StoreKey{"devices", "speakers"}},
      {"location", "Location", StoreKey{"location", "location"}},
      {"notifications", "Notifications", StoreKey{"notifications", "notification"}},
      {"background", "Background", StoreKey{"background", "background"}},
      {"screen", "Screenshots", StoreKey{"screenshot", "screenshot"}},
      {"fda", "All files", std::nullopt},
      {"files", "Files & Folders", std::nullopt},
      {"devices", "Devices", std::nullopt},
      {"sound", "Sound server", std::nullopt},
      {"display", "X11 display", std::nullopt},
      {"bus", "Whole message bus", std::nullopt},
      {"keys", "Keys & smart cards", std::nullopt},
  };
  return table;
}

const LinuxPermissionCategory* find_linux_category(std::string_view id) {
  for (const auto& c : linux_permission_categories())
    if (c.id == id) return &c;
  return nullptr;
}

StoreVerdict store_verdict(const StoreKey& key, const std::vector<std::string>& values) {
  // A row without values grants nothing.
  if (values.empty()) return {};
  const std::string& first = values.front();
  // Only the first value counts: "CITY" grants a limited access, "EXACT" a full one, and "NONE" or
  // any other text grants nothing.
  if (key.table == "location") {
    // The portal's accuracies, coarsest first; NONE is a refusal.
    for (const char* limited : {"COUNTRY", "CITY", "NEIGHBORHOOD", "STREET"})
      if (first == limited) return {true, true};
    if (first == "EXACT") return {true, false};
    return {};
  }
  // Every other table grants only on an exact "yes", and never in part.
  return {first == "yes", false};
}

}  // namespace vornix
