#pragma once
// The rule of each smart-scan category. Each lists or measures the folders its profile's places
// name under the home folder and adds what it finds to the category's run; problems only mean
// fewer items.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "commands/smart_scan/category_run.hpp"
#include "commands/smart_scan/listing.hpp"
#include "commands/smart_scan/scan_places.hpp"
#include "platform/trash_folders.hpp"
#include "safety/trash.hpp"

namespace vornix {

// What the scan reads outside the home folder, replaceable for tests.
struct ScanSources {
  std::vector<std::filesystem::path> app_folders = {"/Applications", "/Applications/Utilities"};
  // The user's Trash folders, the home one first (the platform layer says where they lie).
  std::function<Result<std::vector<TrashFolder>>()> trash_folders = [] { return user_trash_folders(); };
  std::function<bool()> full_disk_access;  // unset: the Full Disk Access probe
};

void scan_system_caches(const std::filesystem::path& home, const ScanPlaces& places, CategoryRun& run);
void scan_browser_caches(const std::filesystem::path& home, const ScanPlaces& places, CategoryRun& run);
void scan_dev_files(const std::filesystem::path& home, const ScanPlaces& places, CategoryRun& run);
void scan_xcode_large(const std::filesystem::path& home, CategoryRun& run);
void scan_ios_backups(const std::filesystem::path& home, CategoryRun& run);
void scan_app_leftovers(const std::filesystem::path& home, const ScanSources& sources, const ScanPlaces& places,
                        CategoryRun& run);
void scan_old_logs(const std::filesystem::path& home, const ScanPlaces& places, CategoryRun& run);
void scan_installers(const std::filesystem::path& home, const ScanPlaces& places, SysTime now, CategoryRun& run);
void scan_old_downloads(const std::filesystem::path& home, const ScanPlaces& places, SysTime now, CategoryRun& run);
// Returns whether the home Trash could not be listed for lack of permission.
bool scan_trash(const std::filesystem::path& home, const ScanSources& sources, CategoryRun& run);

// Pieces of the rules, exposed for their own tests.
std::string simulator_name(const std::filesystem::path& device_dir, const std::string& folder_name);
std::string backup_name(const std::filesystem::path& backup_dir, const std::string& folder_name);
std::set<std::string> installed_bundle_ids(const std::filesystem::path& home, const ScanSources& sources);
// Every installed application's id the places name (bundle ids, desktop-entry ids, Flatpak ids,
// snap names).
std::set<std::string> installed_app_ids(const std::filesystem::path& home, const ScanSources& sources,
                                        const LeftoverPlaces& places);
// The first two dot-separated segments joined by "." (an identifier without a dot gives itself).
std::string vendor_prefix(const std::string& bundle_id);
// The stem a leftover is judged by, or nothing when the name can never be a leftover.
std::optional<std::string> leftover_stem(const std::string& name);
// Whole days since a download was modified when it counts as old (more than 90 days).
std::optional<std::uint32_t> old_download_age(SysTime mtime, SysTime now);
// Whole days since modification, nothing when in the future.
std::optional<std::uint32_t> age_days(SysTime mtime, SysTime now);

}  // namespace vornix
