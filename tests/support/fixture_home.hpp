#pragma once
// A macOS-style home folder for tests and benches: caches of apps and browsers, developer folders,
// simulator devices with binary and XML device.plist files, iOS backups, preferences of installed
// and removed apps, logs, Downloads with installers and aged files, and a Trash. No test framework
// needed (the smart-scan bench links it too).
//
// What each folder holds and what the smart scan should make of it is listed in
// fixture_home.cpp next to where it is made.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace vornix::testing {

namespace fs = std::filesystem;

struct FixtureOptions {
  bool trash_denied = false;      // the Trash's items folder made unlistable (mode 000)
  std::uint64_t bulk_files = 0;   // extra small files spread over the scanned folders
};

struct FixtureHome {
  fs::path home;
  std::chrono::system_clock::time_point now;  // the moment the ages are counted from
  std::uint64_t files = 0;                    // regular files written
};

FixtureHome build_fixture_home(const fs::path& home, const FixtureOptions& options = {});

// Spreads `count` small files over the folders the smart scan measures. Returns files written.
std::uint64_t add_bulk_files(const fs::path& home, std::uint64_t count);

// Building blocks.
void write_bytes(const fs::path& p, std::size_t size);  // parents created, `size` bytes of 'x'
void write_plist(const fs::path& p, const std::map<std::string, std::string>& strings, bool binary);
// Sets the modification (and access) time, not following a link.
void set_mtime(const fs::path& p, std::chrono::system_clock::time_point t);
void set_age(const fs::path& p, std::chrono::system_clock::time_point now, std::chrono::seconds age);

inline constexpr std::chrono::seconds kDay{86'400};

// Where the fixture's Trash items lie: ~/.Trash on a Mac, the home Trash's files/ elsewhere.
fs::path fixture_trash_files(const fs::path& home);

}  // namespace vornix::testing
