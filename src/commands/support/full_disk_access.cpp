/*
 * Probes Full Disk Access by trying to open a few guarded files under home, then to list a few
 * guarded folders. The first probe that succeeds means access is granted. Where the system has no
 * such control, access counts as granted without probing. When there is no home folder, it is not
 * granted.
 */
#include "commands/support/full_disk_access.hpp"

#include "platform/access_probe.hpp"
#include "platform/full_disk_access_control.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

bool full_disk_access_granted_in(const std::filesystem::path& home) {
  const char* files[] = {"Library/Safari/Bookmarks.plist", "Library/Safari/CloudTabs.db", "Library/Messages/chat.db",
                         "Library/Application Support/com.apple.TCC/TCC.db"};
  for (const char* f : files)
    if (can_open_file(home / f)) return true;
  const char* folders[] = {"Library/Mail", "Library/Messages", "Library/Safari"};
  for (const char* d : folders)
    if (can_list_folder(home / d)) return true;
  return false;
}

bool full_disk_access_granted() { return full_disk_access_granted(has_full_disk_access_control()); }

bool full_disk_access_granted(bool system_has_control) {
  if (!system_has_control) return true;
  auto home = home_dir();
  if (!home) return false;
  return full_disk_access_granted_in(*home);
}

}  // namespace vornix
