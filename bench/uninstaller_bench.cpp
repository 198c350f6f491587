// The Linux application inventory against the one question a package tool would ask instead:
// `dpkg-query -W` over every installed package, in the same run, runs interleaved, warm caches.
// The inventory reads this machine's own desktop entries and package database, plus 500 user
// entries written into a temporary home.
//   uninstaller_bench [--runs N] [--entries N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_util.hpp"
#include "commands/uninstaller/linux_inventory.hpp"
#include "platform/process.hpp"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::median;
using bench::seconds_since;

// `count` entries in the home's own menu folder, each with a French name and a StartupWMClass.
void write_entries(const fs::path& home, int count) {
  const fs::path dir = home / ".local/share/applications";
  fs::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    std::ofstream f(dir / ("org.bench.App" + std::to_string(i) + ".desktop"));
    f << "[Desktop Entry]\nType=Application\nName=Bench " << i << "\nName[fr]=Banc " << i
      << "\nExec=/usr/bin/bench-app-" << i << " %U\nIcon=bench-" << i << "\nStartupWMClass=Bench" << i
      << (i % 10 == 0 ? "\nNoDisplay=true\n" : "\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15, entries = 500;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--entries" && i + 1 < argc) entries = std::max(0, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: uninstaller_bench [--runs N] [--entries N]\n");
      return 2;
    }
  }
  const fs::path home = fs::temp_directory_path() / ("vornix-app-bench-" + std::to_string(::getpid()));
  write_entries(home, entries);
  const vornix::ApplicationDirs dirs = vornix::linux_application_dirs(home, "/");
  const std::vector<std::string> peer = {"dpkg-query", "-W", "-f=${Package} ${Version} ${Installed-Size}\n"};

  // Warm both once.
  const std::size_t listed = vornix::list_linux_applications(dirs, "fr").size();
  const auto warm = vornix::run_process(peer);
  if (!warm.success()) {
    std::fprintf(stderr, "dpkg-query failed\n");
    return 1;
  }
  std::vector<double> ours, theirs;
  for (int r = 0; r < runs; ++r) {
    auto t0 = Clock::now();
    const auto apps = vornix::list_linux_applications(dirs, "fr");
    ours.push_back(seconds_since(t0));
    if (apps.size() != listed) std::fprintf(stderr, "listing changed: %zu\n", apps.size());
    t0 = Clock::now();
    (void)vornix::run_process(peer);
    theirs.push_back(seconds_since(t0));
  }
  fs::remove_all(home);
  const double a = median(ours), b = median(theirs);
  std::printf("applications listed: %zu (%d fixture entries written, a tenth of them NoDisplay)\n", listed, entries);
  std::printf("list_applications  median %.2f ms (min %.2f)\n", a * 1e3, *std::min_element(ours.begin(), ours.end()) * 1e3);
  std::printf("dpkg-query -W      median %.2f ms (min %.2f)\n", b * 1e3, *std::min_element(theirs.begin(), theirs.end()) * 1e3);
  std::printf("ratio inventory / dpkg-query: %.2f (goal <= 1.5), %d runs\n", a / b, runs);
  return 0;
}
