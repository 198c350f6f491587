/*
 * Holds the fixed table of privacy categories. Each entry pairs an id and label with the service
 * names found in the privacy database and the shorter names the reset tool takes. Lookups scan the
 * table linearly by category id or by database service.
 */
#include "commands/permissions/categories.hpp"

namespace vornix {

const std::vector<PermissionCategory>& permission_categories() {
  // Built once on first call; each entry lists id, label, database services, then reset services,
  // and Photos maps two database services to a single reset name.
  static const std::vector<PermissionCategory> table = {
      {"fda", "Full Disk Access", {"kTCCServiceSystemPolicyAllFiles"}, {"SystemPolicyAllFiles"}},
      {"files",
       "Files & Folders",
       {"kTCCServiceSystemPolicyDesktopFolder", "kTCCServiceSystemPolicyDocumentsFolder",
        "kTCCServiceSystemPolicyDownloadsFolder", "kTCCServiceSystemPolicyRemovableVolumes",
        "kTCCServiceSystemPolicyNetworkVolumes"},
       {"SystemPolicyDesktopFolder", "SystemPolicyDocumentsFolder", "SystemPolicyDownloadsFolder",
        "SystemPolicyRemovableVolumes", "SystemPolicyNetworkVolumes"}},
      {"accessibility", "Accessibility", {"kTCCServiceAccessibility"}, {"Accessibility"}},
      {"screen", "Screen Recording", {"kTCCServiceScreenCapture"}, {"ScreenCapture"}},
      {"input", "Input Monitoring", {"kTCCServiceListenEvent"}, {"ListenEvent"}},
      {"camera", "Camera", {"kTCCServiceCamera"}, {"Camera"}},
      {"microphone", "Microphone", {"kTCCServiceMicrophone"}, {"Microphone"}},
      {"photos", "Photos", {"kTCCServicePhotos", "kTCCServicePhotosAdd"}, {"Photos"}},
      {"contacts", "Contacts", {"kTCCServiceAddressBook"}, {"AddressBook"}},
      {"calendar", "Calendar", {"kTCCServiceCalendar"}, {"Calendar"}},
      {"reminders", "Reminders", {"kTCCServiceReminders"}, {"Reminders"}},
      {"automation", "Automation", {"kTCCServiceAppleEvents"}, {"AppleEvents"}},
      {"media", "Media & Apple Music", {"kTCCServiceMediaLibrary"}, {"MediaLibrary"}},
  };
  // Entries live for the whole program, so the pointers the lookups return stay valid.
  return table;
}

const PermissionCategory* find_category(std::string_view id) {
  for (const auto& c : permission_categories())
    if (c.id == id) return &c;
  return nullptr;
}

// Each database service appears in just one entry, so the first match is the only match.
const PermissionCategory* category_of_service(std::string_view service) {
  for (const auto& c : permission_categories())
    for (const auto& s : c.db_services)
      if (s == service) return &c;
  return nullptr;
}

}  // namespace vornix
