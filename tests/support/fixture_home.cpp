#include "support/fixture_home.hpp"

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace vornix::testing {
namespace {

struct Counter {
  std::uint64_t files = 0;
  void file(const fs::path& p, std::size_t size) {
    write_bytes(p, size);
    ++files;
  }
};

}  // namespace

void write_bytes(const fs::path& p, std::size_t size) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  const std::string chunk(std::min<std::size_t>(size, 65536), 'x');
  for (std::size_t left = size; left > 0;) {
    const std::size_t n = std::min(left, chunk.size());
    out.write(chunk.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

void write_plist(const fs::path& p, const std::map<std::string, std::string>& strings, bool binary) {
  plist_t dict = plist_new_dict();
  for (const auto& [k, v] : strings) plist_dict_set_item(dict, k.c_str(), plist_new_string(v.c_str()));
  char* buf = nullptr;
  std::uint32_t len = 0;
  if (binary) {
    plist_to_bin(dict, &buf, &len);
  } else {
    plist_to_xml(dict, &buf, &len);
  }
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(buf, len);
  if (binary) {
    plist_to_bin_free(buf);
  } else {
    plist_to_xml_free(buf);
  }
  plist_free(dict);
}

void set_mtime(const fs::path& p, std::chrono::system_clock::time_point t) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  if (ts.tv_nsec < 0) {
    ts.tv_nsec += 1'000'000'000;
    --ts.tv_sec;
  }
  const timespec times[2] = {ts, ts};
  ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void set_age(const fs::path& p, std::chrono::system_clock::time_point now, std::chrono::seconds age) {
  set_mtime(p, now - age);
}

FixtureHome build_fixture_home(const fs::path& home, const FixtureOptions& options) {
  Counter c;
  const auto now = std::chrono::system_clock::now();
  fs::create_directories(home);
  const fs::path lib = home / "Library";

  // Library/Caches. system-caches: com.example.editor, com.example.empty (0 bytes, still listed),
  // and "Google" is skipped there. browser-caches: com.apple.Safari, "Google/Chrome", Firefox,
  // BraveSoftware. dev-files: Homebrew's children.
  const fs::path caches = lib / "Caches";
  c.file(caches / "com.example.editor/cache.db", 20'000);
  c.file(caches / "com.example.editor/sub/blob", 5'000);
  fs::create_directories(caches / "com.example.empty");
  c.file(caches / "Google/Chrome/Default/Cache/data_0", 30'000);
  c.file(caches / "com.apple.Safari/Cache.db", 10'000);
  c.file(caches / "Firefox/Profiles/ab12.default/cache2/entry", 8'000);
  c.file(caches / "BraveSoftware/Brave-Browser/Default/Cache/data_1", 5'000);
  c.file(caches / "Homebrew/downloads/wget.tar.gz", 40'000);
  c.file(caches / "Homebrew/api/formula.json", 9'000);

  // dev-files roots.
  const fs::path xcode = lib / "Developer/Xcode";
  c.file(xcode / "DerivedData/App-abcdefgh/Build/out.o", 50'000);
  c.file(xcode / "DerivedData/Tool-12345678/Index/store", 10'000);
  c.file(home / ".npm/_cacache/content-v2/sha512/aa/bb", 12'000);
  c.file(home / ".npm/_cacache/index-v5/cc/dd", 3'000);
  c.file(xcode / "iOS DeviceSupport/17.2 (21C62)/Symbols/dyld", 60'000);
  c.file(lib / "Developer/CoreSimulator/Caches/dyld/cache", 7'000);

  // xcode-large: simulator devices. Binary plist "iPhone 15", XML plist "iPad Air", none
  // ("Simulateur C1B2C3D4"), a malformed one ("Simulateur E1B2C3D4"), an empty folder (size 0,
  // skipped) and a link to a device (skipped).
  const fs::path devices = lib / "Developer/CoreSimulator/Devices";
  const fs::path dev1 = devices / "A1B2C3D4-0000-4000-8000-000000000001";
  write_plist(dev1 / "device.plist", {{"name", "iPhone 15"}, {"runtime", "iOS-17-2"}}, true);
  ++c.files;
  c.file(dev1 / "data/Containers/file", 30'000);
  const fs::path dev2 = devices / "B1B2C3D4-0000-4000-8000-000000000002";
  write_plist(dev2 / "device.plist", {{"name", "iPad Air"}}, false);
  ++c.files;
  c.file(dev2 / "data/file", 20'000);
  c.file(devices / "C1B2C3D4-0000-4000-8000-000000000003/data/file", 10'000);
  const fs::path dev5 = devices / "E1B2C3D4-0000-4000-8000-000000000005";
  c.file(dev5 / "data/file", 2'000);
  std::ofstream(dev5 / "device.plist") << "this is not a property list";
  ++c.files;
  fs::create_directories(devices / "D1B2C3D4-0000-4000-8000-000000000004");
  fs::create_directory_symlink(dev1, devices / "F1B2C3D4-link");
  // Archives: one item per dated folder.
  c.file(xcode / "Archives/2024-05-01/App 01-05-2024 10.00.xcarchive/Products/App.app/App", 25'000);

  // ios-backups: both names, product only, device only (binary), neither.
  const fs::path backups = lib / "Application Support/MobileSync/Backup";
  write_plist(backups / "00008110-000A1B2C3D4E5F60/Info.plist",
              {{"Device Name", "iPhone de Jean"}, {"Product Name", "iPhone 14"}}, false);
  c.file(backups / "00008110-000A1B2C3D4E5F60/Manifest.db", 40'000);
  write_plist(backups / "00008120-000B1B2C3D4E5F60/Info.plist", {{"Product Name", "iPad Pro"}}, false);
  c.file(backups / "00008120-000B1B2C3D4E5F60/Manifest.db", 15'000);
  write_plist(backups / "00008140-000D1B2C3D4E5F60/Info.plist", {{"Device Name", "Marie"}}, true);
  c.file(backups / "00008140-000D1B2C3D4E5F60/Manifest.db", 5'000);
  c.file(backups / "00008130-000C1B2C3D4E5F60/Manifest.db", 8'000);
  c.files += 3;

  // Installed applications in ~/Applications: com.installed.tool and org.vendorco.main.
  write_plist(home / "Applications/Installed Tool.app/Contents/Info.plist",
              {{"CFBundleIdentifier", "com.installed.tool"}, {"CFBundleName", "Installed Tool"}}, false);
  write_plist(home / "Applications/Vendor Main.APP/Contents/Info.plist", {{"CFBundleIdentifier", "org.vendorco.main"}},
              true);
  c.files += 2;

  // app-leftovers. Listed: com.example.app (in all three folders), net.gone-app.client.
  // Not listed: installed (com.installed.tool), same vendor (org.vendorco.helper), Apple's,
  // too few dots (example, gone.app), odd characters, empty, a link.
  const fs::path prefs = lib / "Preferences";
  c.file(prefs / "com.example.app.plist", 600);
  c.file(prefs / "net.gone-app.client.plist", 300);
  c.file(prefs / "com.installed.tool.plist", 400);
  c.file(prefs / "org.vendorco.helper.plist", 400);
  c.file(prefs / "com.apple.finder.plist", 900);
  c.file(prefs / "group.com.apple.notes.plist", 900);
  c.file(prefs / "systemgroup.com.apple.x.plist", 900);
  c.file(prefs / "example.plist", 500);
  c.file(prefs / "gone.app.plist", 500);
  c.file(prefs / "com.odd name.app.plist", 500);
  c.file(prefs / "com.zero.app.plist", 0);
  fs::create_symlink(prefs / "com.example.app.plist", prefs / "com.link.app.plist");
  c.file(lib / "Saved Application State/com.example.app.savedState/data.data", 3'000);
  c.file(lib / "Containers/com.example.app/Data/Library/file", 4'000);

  // old-logs: every child, the empty log too.
  c.file(lib / "Logs/DiagnosticReports/Editor.crash", 6'000);
  c.file(lib / "Logs/com.example.editor.log", 2'000);
  c.file(lib / "Logs/empty.log", 0);

  // Downloads. installers: Setup.DMG (10 days), tool.pkg (200 days), future.img (age null);
  // not: empty.iso (0 bytes), link.dmg (a link), folder.pkg (a folder).
  // old-downloads: old-project (folder, 91 days, fresh content), report.pdf (120 days);
  // not: edge-90 (90 days less a minute), notes.txt (1 day), old-link (a link).
  const fs::path dl = home / "Downloads";
  c.file(dl / "Setup.DMG", 50'000);
  set_age(dl / "Setup.DMG", now, 10 * kDay);
  c.file(dl / "tool.pkg", 30'000);
  set_age(dl / "tool.pkg", now, 200 * kDay);
  c.file(dl / "future.img", 4'000);
  set_mtime(dl / "future.img", now + 3 * kDay);
  c.file(dl / "empty.iso", 0);
  set_age(dl / "empty.iso", now, 300 * kDay);
  fs::create_symlink(dl / "Setup.DMG", dl / "link.dmg");
  c.file(dl / "folder.pkg/Contents/Archive.pax", 1'000);
  set_age(dl / "folder.pkg", now, 10 * kDay);
  c.file(dl / "old-project/src/main.c", 7'000);
  set_age(dl / "old-project", now, 91 * kDay);
  c.file(dl / "edge-90/readme.txt", 1'000);
  set_age(dl / "edge-90", now, 90 * kDay - std::chrono::seconds(60));
  c.file(dl / "report.pdf", 9'000);
  set_age(dl / "report.pdf", now, 120 * kDay);
  c.file(dl / "notes.txt", 500);
  set_age(dl / "notes.txt", now, 1 * kDay);
  fs::create_symlink(dl / "report.pdf", dl / "old-link");
  set_age(dl / "old-link", now, 400 * kDay);

  // trash: two items, each with its description where the desktop's Trash keeps one.
  const fs::path trash = fixture_trash_files(home);
  c.file(trash / "old.zip", 9'000);
  c.file(trash / "Old Folder/a.txt", 3'000);
#ifndef __APPLE__
  for (const char* name : {"old.zip", "Old Folder"}) {
    std::ofstream(trash.parent_path() / "info" / (std::string(name) + ".trashinfo"))
        << "[Trash Info]\nPath=" << (home / "Downloads").string() << "/" << name << "\nDeletionDate=2024-01-01T10:00:00\n";
  }
#endif

  // Full Disk Access probe targets are absent: the probe answers false.
  if (options.bulk_files > 0) c.files += add_bulk_files(home, options.bulk_files);
  if (options.trash_denied) fs::permissions(trash, fs::perms::none);
  return FixtureHome{home, now, c.files};
}

fs::path fixture_trash_files(const fs::path& home) {
#ifdef __APPLE__
  return home / ".Trash";
#else
  return home / ".local/share/Trash/files";
#endif
}

std::uint64_t add_bulk_files(const fs::path& home, std::uint64_t count) {
  // Shares per scanned folder, roughly what a used Mac holds: caches and build products first.
  struct Share {
    const char* folder;
    unsigned percent;
  };
  static constexpr Share shares[] = {
      {"Library/Caches/com.bulk.app", 35},       {"Library/Developer/Xcode/DerivedData/Bulk", 25},
      {".npm/_cacache/content-v2/bulk", 15},     {"Library/Logs/Bulk", 5},
      {"Library/Containers/com.bulk.gone", 5},   {"Downloads/bulk-archive", 5},
#ifdef __APPLE__
      {".Trash/bulk", 10},
#else
      {".local/share/Trash/files/bulk", 10},
#endif
  };
  std::uint64_t written = 0;
  for (std::size_t s = 0; s < std::size(shares); ++s) {
    const std::uint64_t n = s + 1 == std::size(shares) ? count - written : count * shares[s].percent / 100;
    for (std::uint64_t i = 0; i < n; ++i) {
      // Up to 8 bundles per folder, 100 files per leaf folder, sizes from 0 to about 6 KB.
      const fs::path dir = home / shares[s].folder / ("b" + std::to_string(i % 8)) / ("d" + std::to_string(i / 800));
      if (i % 800 < 8) fs::create_directories(dir);
      const fs::path file = dir / ("f" + std::to_string(i) + ".bin");
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) continue;
      const std::size_t size = (i * 2654435761u) % 6000;
      static const std::string data(6000, 'b');
      if (::write(fd, data.data(), size) < 0) {
        // A short fixture is still a fixture; the count below only counts what exists.
      }
      ::close(fd);
      ++written;
    }
  }
  return written;
}

}  // namespace vornix::testing
