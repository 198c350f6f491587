// Lays out the test fixture home in a folder, for tests that drive the built program from
// outside (the browser tests): make_fixture_home <dir> [--bulk N] [--trash-denied]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/fixture_home.hpp"

int main(int argc, char** argv) {
  vornix::testing::FixtureOptions options;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--bulk" && i + 1 < argc) {
      options.bulk_files = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--trash-denied") {
      options.trash_denied = true;
    } else if (dir.empty() && !a.empty() && a[0] != '-') {
      dir = a;
    } else {
      dir.clear();
      break;
    }
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: make_fixture_home <dir> [--bulk N] [--trash-denied]\n");
    return 2;
  }
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_empty(dir, ec)) {
    std::fprintf(stderr, "make_fixture_home: %s is not empty\n", dir.c_str());
    return 1;
  }
  try {
    const auto made = vornix::testing::build_fixture_home(dir, options);
    std::printf("%s\n%llu files\n", made.home.c_str(), static_cast<unsigned long long>(made.files));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_fixture_home: %s\n", e.what());
    return 1;
  }
  return 0;
}
