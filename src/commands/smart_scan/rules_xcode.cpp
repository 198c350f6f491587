// xcode-large (simulator devices and archives) and ios-backups.
#include "commands/smart_scan/category_rules.hpp"
#include "commands/smart_scan/plist_string.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {
namespace fs = std::filesystem;

std::string simulator_name(const fs::path& device_dir, const std::string& folder_name) {
  if (auto name = plist_string(device_dir / "device.plist", "name")) return *name + " (simulateur)";
  return "Simulateur " + first_chars(folder_name, 8);
}

std::string backup_name(const fs::path& backup_dir, const std::string& folder_name) {
  const fs::path info = backup_dir / "Info.plist";
  const auto device = plist_string(info, "Device Name");
  const auto product = plist_string(info, "Product Name");
  if (device && product) return *device + " — " + *product;
  if (device) return *device;
  if (product) return *product;
  return "Sauvegarde " + first_chars(folder_name, 8);
}

namespace {

// Real directories (links not followed) of non-zero size, named by `name_of`.
template <class NameOf>
void add_sized_dirs(const fs::path& folder, CategoryRun& run, NameOf name_of) {
  for (auto& c : list_children(folder).children) {
    if (!is_real_dir(c.path)) continue;
    const auto bytes = dir_size(c.path).bytes;
    if (bytes == 0) continue;
    run.add({c.path, name_of(c), bytes, std::nullopt});
  }
}

}  // namespace

void scan_xcode_large(const fs::path& home, CategoryRun& run) {
  add_sized_dirs(home / "Library/Developer/CoreSimulator/Devices", run,
                 [](const Child& c) { return simulator_name(c.path, c.name); });
  add_sized_dirs(home / "Library/Developer/Xcode/Archives", run, [](const Child& c) { return c.name; });
}

void scan_ios_backups(const fs::path& home, CategoryRun& run) {
  add_sized_dirs(home / "Library/Application Support/MobileSync/Backup", run,
                 [](const Child& c) { return backup_name(c.path, c.name); });
}

}  // namespace vornix
