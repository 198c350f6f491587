// installers and old-downloads, both from the downloads folder of the profile's places.
#include <limits>

#include "commands/smart_scan/category_rules.hpp"
#include "commands/smart_scan/installer_file.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kDaySecs = 86'400;
constexpr std::uint64_t kOldAfterSecs = 90 * kDaySecs;

std::uint32_t days_of(std::uint64_t secs) {
  const std::uint64_t days = secs / kDaySecs;
  // Clamps rather than wraps: a day count beyond uint32's range gives its maximum.
  return days > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(days);
}

}  // namespace

std::optional<std::uint32_t> age_days(SysTime mtime, SysTime now) {
  const auto secs = elapsed_secs(mtime, now);
  if (!secs) return std::nullopt;
  return days_of(*secs);
}

std::optional<std::uint32_t> old_download_age(SysTime mtime, SysTime now) {
  const auto secs = elapsed_secs(mtime, now);
  // Exactly 90 days (7,776,000 seconds) is not yet old; one second more gives an age of 90.
  if (!secs || *secs <= kOldAfterSecs) return std::nullopt;
  return days_of(*secs);
}

void scan_installers(const fs::path&, const ScanPlaces& places, SysTime now, CategoryRun& run) {
  std::optional<std::string> launchers;  // read once, when an AppImage is met
  for (const auto& c : list_children(places.downloads).children) {
    if (!is_installer_file(c.name, places.installer_extensions)) continue;
    const auto st = lstat_of(c.path);
    // lstat is used, so a link to an installer is skipped, along with folders and other files that
    // are not regular.
    if (!st || !S_ISREG(st->st_mode)) continue;
    if (places.launched_appimages_installed && is_appimage_name(c.name)) {
      // Read lazily, so a downloads folder with no AppImage never reads the desktop entries, and
      // they are read at most once per scan.
      if (!launchers) launchers = desktop_entry_commands(places.leftovers.desktop_entry_folders);
      if (launches(*launchers, c.path)) continue;  // an installed application, run from here
    }
    const auto bytes = dir_size(c.path).bytes;
    // An empty installer is not listed.
    if (bytes == 0) continue;
    // Its age is reported whatever it is, except when the modification time lies in the future:
    // age_days gives nothing then.
    run.add({c.path, c.name, bytes, age_days(mtime_of(*st), now)});
  }
}

void scan_old_downloads(const fs::path&, const ScanPlaces& places, SysTime now, CategoryRun& run) {
  for (const auto& c : list_children(places.downloads).children) {
    // Installer names belong to the installers category, so the two categories never list the same
    // download.
    if (is_installer_file(c.name, places.installer_extensions)) continue;
    const auto st = lstat_of(c.path);
    // Links are skipped; files and folders both count.
    if (!st || S_ISLNK(st->st_mode)) continue;
    // A folder's own modification time decides, not that of what it holds.
    const auto age = old_download_age(mtime_of(*st), now);
    if (!age) continue;
    run.add({c.path, c.name, dir_size(c.path).bytes, age});
  }
}

}  // namespace vornix
