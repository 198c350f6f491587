// The smart scan over a home of about 200,000 files against `du -s` of the folders it reads, in
// one run, runs interleaved, warm caches.
//   smart_scan_bench [--quick] [--runs N] [--files N] [--home PATH] [--once]
// --quick: 20,000 files and 3 runs. --home: scan an existing home instead of building one.
// --once: one scan, for outside timers.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_util.hpp"
#include "commands/smart_scan/run_scan.hpp"
#include "commands/support/full_disk_access.hpp"
#include "platform/process.hpp"
#include "support/fixture_home.hpp"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::median;
using bench::seconds_since;

// The folders the scan lists or measures, as far as they exist.
std::vector<std::string> scanned_folders(const fs::path& home) {
  std::vector<std::string> out;
  // Only folders that exist are kept, so du is never given a path that is not there. The
  // error_code overload means an unreadable parent drops the folder instead of throwing.
  for (const char* f : {"Library/Caches", "Library/Developer", ".npm/_cacache",
                        "Library/Application Support/MobileSync/Backup", "Library/Preferences",
                        "Library/Saved Application State", "Library/Containers", "Library/Logs", "Downloads", ".Trash",
                        "Applications"}) {
    std::error_code ec;
    if (fs::exists(home / f, ec)) out.push_back((home / f).string());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults are 7 timed runs on a fixture of 200,000 bulk files.
  bool quick = false, once = false;
  int runs = 7;
  std::uint64_t files = 200'000;
  std::string home_arg;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") {
      quick = true;
    } else if (a == "--once") {
      once = true;
    } else if (a == "--runs" && i + 1 < argc) {
      // atoi gives 0 for text that is not a number, and max(1, …) raises that to one run, so the
      // min/max below always have an element.
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--files" && i + 1 < argc) {
      files = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--home" && i + 1 < argc) {
      home_arg = argv[++i];
    } else {
      // An unknown flag, or a value flag given last with no value after it, ends here with exit
      // status 2.
      std::fprintf(stderr, "usage: smart_scan_bench [--quick] [--runs N] [--files N] [--home PATH] [--once]\n");
      return 2;
    }
  }
  // --quick overrides --runs and --files wherever they appear on the line.
  if (quick) {
    files = 20'000;
    runs = 3;
  }

  fs::path home = home_arg;
  fs::path made;
  // Without --home, a fresh fixture is built under a mkdtemp folder; made records that folder so
  // it can be removed at the end.
  if (home.empty()) {
    char tmpl[] = "/tmp/vornix-scan-bench-XXXXXX";
    made = ::mkdtemp(tmpl);
    home = made / "home";
    const auto t0 = Clock::now();
    const auto fx = vornix::testing::build_fixture_home(home, {.trash_denied = false, .bulk_files = files});
    std::fprintf(stderr, "built %s: %llu files in %.1f s\n", home.c_str(), static_cast<unsigned long long>(fx.files),
                 seconds_since(t0));
  }

  vornix::ScanSources sources;
  // The callback reads home by reference, so it sees the final path, whether built or given.
  sources.full_disk_access = [&] { return vornix::full_disk_access_granted_in(home); };
  const vornix::AppHandle app{};  // events go nowhere; their cost is one JSON build each

  // Each call times one full scan and sums item counts and byte totals over every category the
  // result reports.
  const auto scan_once = [&] {
    const auto t0 = Clock::now();
    const auto r = vornix::run_scan_in(app, home, sources, vornix::scan_places_macos(home));
    const double s = seconds_since(t0);
    std::uint64_t items = 0, bytes = 0;
    for (const auto& c : r.categories) {
      items += c.item_count;
      bytes += c.total_bytes;
    }
    return std::make_tuple(s, items, bytes);
  };

  // --once stops after a single scan and returns before any du run or the cleanup at the end.
  if (once) {
    const auto [s, items, bytes] = scan_once();
    std::printf("scan %.3f s, %llu items, %llu bytes\n", s, static_cast<unsigned long long>(items),
                static_cast<unsigned long long>(bytes));
    return 0;
  }

  // A single du process measures every existing folder, matching the one walk the scan makes.
  std::vector<std::string> du = {"du", "-s"};
  for (auto& f : scanned_folders(home)) du.push_back(f);
  const auto du_once = [&] {
    const auto t0 = Clock::now();
    const auto r = vornix::run_process(du);
    const double s = seconds_since(t0);
    // A failed du is only reported; its time is still returned and enters the statistics.
    if (!r.success()) std::fprintf(stderr, "du failed: %s %s\n", r.start_error.c_str(), r.err.c_str());
    return s;
  };

  // Warm-up: both read every inode once, so the runs below compare warm walks.
  (void)du_once();
  // The item and byte totals printed later come from this warm-up scan.
  const auto [warm_s, items, bytes] = scan_once();
  (void)warm_s;
  std::vector<double> scan_s, du_s, ratio;
  // Each round runs the scan and then du back to back, so slow spells hit both. For example, a
  // scan of 0.30 s against du at 0.20 s gives a ratio of 1.5 for that round.
  for (int i = 0; i < runs; ++i) {
    const double a = std::get<0>(scan_once());
    const double b = du_once();
    scan_s.push_back(a);
    du_s.push_back(b);
    ratio.push_back(a / b);
  }
  std::printf("home: %s (%llu items found, %llu bytes)\n", home.c_str(), static_cast<unsigned long long>(items),
              static_cast<unsigned long long>(bytes));
  std::printf("runs: %d, interleaved, warm\n", runs);
  std::printf("run_smart_scan (run_scan_in): median %.3f s (min %.3f, max %.3f)\n", median(scan_s),
              *std::min_element(scan_s.begin(), scan_s.end()), *std::max_element(scan_s.begin(), scan_s.end()));
  std::printf("du -s of the same folders:    median %.3f s (min %.3f, max %.3f)\n", median(du_s),
              *std::min_element(du_s.begin(), du_s.end()), *std::max_element(du_s.begin(), du_s.end()));
  std::printf("ratio scan / du: median %.2f\n", median(ratio));

  // Only a fixture this program built is deleted; a home given with --home is left alone.
  if (!made.empty()) {
    std::error_code ec;
    fs::remove_all(made, ec);
  }
  return 0;
}
