// Disk map benchmark: `vornix call scan_disk_usage` against `ncdu -0 -o /dev/null` and
// `du -s -B1` on generated trees of many small files plus the same few large ones; median wall
// time and peak memory of each, and our peak memory at two tree sizes.
//   space_lens_bench [--quick] [--runs N] [--dir PATH]
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>

#include "bench_util.hpp"
#include "commands/space_lens/tree.hpp"

namespace fs = std::filesystem;

namespace {

// `files` small files (nine in ten empty, the rest 100 bytes) in folders of 100, three levels
// deep, plus five large allocated files.
void generate(const fs::path& root, int files) {
  std::vector<unsigned char> small(100, 'x');
  for (int i = 0; i < files; ++i) {
    // Each run of 100 consecutive files shares one leaf folder. For example, i = 123456 gives leaf
    // 1234, so the path is a1/b7/c1234, since 1234/30 = 41 and 41 % 34 = 7.
    const int leaf = i / 100;
    const fs::path dir = root / ("a" + std::to_string(leaf / 1000)) / ("b" + std::to_string(leaf / 30 % 34)) /
                         ("c" + std::to_string(leaf));
    // The leaf folder is created when its first file comes up, because leaf changes only every 100
    // values of i.
    if (i % 100 == 0) fs::create_directories(dir);
    const std::string p = (dir / ("f" + std::to_string(i))).string();
    const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Only every tenth file gets the 100 bytes; the rest stay empty. A failed write stops making
    // small files.
    if (i % 10 == 0 && write(fd, small.data(), small.size()) < 0) break;
    close(fd);
  }
  for (int i = 0; i < 5; ++i) {
    const fs::path p = root / "large" / ("big" + std::to_string(i));
    fs::create_directories(p.parent_path());
    const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    (void)posix_fallocate(fd, 0, (60 + 10 * i) << 20);
    close(fd);
  }
  // This marker is written last; a tree without it counts as unfinished and is rebuilt on the next
  // run.
  std::ofstream(root / ".complete") << "ok\n";
}

std::string self_dir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  int runs = 5;
  fs::path base;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") quick = true;
    // Unknown arguments are skipped rather than rejected.
    if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
    if (a == "--dir" && i + 1 < argc) base = argv[++i];
  }
  if (base.empty()) base = "/tmp/vornix-bench";
  const std::vector<int> sizes = quick ? std::vector<int>{10000, 100000} : std::vector<int>{100000, 1000000};
  // The vornix binary is expected in the same folder as this benchmark, found through
  // /proc/self/exe.
  const std::string vornix = self_dir() + "/vornix";

  std::map<int, long> our_peak;
  for (int n : sizes) {
    const fs::path root = base / ("map-" + std::to_string(n));
    // A tree without its marker is wiped and generated again, so a run interrupted halfway never
    // gets measured.
    if (!fs::exists(root / ".complete")) {
      std::cout << "generating " << n << " files in " << root << " ...\n" << std::flush;
      fs::remove_all(root);
      generate(root, n);
    }
    const std::string r = root.string();
    std::atomic<bool> cancel{false};
    // This single build only supplies the root size and child count printed next; it is not timed.
    auto tree = vornix::build_tree(root, vornix::kLensFloor, cancel);
    std::cout << "tree " << r << ": " << n << " small files; root sizeBytes " << (tree.ok() ? tree->size_bytes : 0)
              << ", kept children " << (tree.ok() ? tree->children.size() : 0) << "\n";

    const std::vector<std::pair<std::string, std::vector<std::string>>> tools = {
        {"vornix", {vornix, "call", "scan_disk_usage", "{\"root\":\"" + r + "\"}"}},
        {"ncdu", {"ncdu", "-0", "-o", "/dev/null", r}},
        {"du", {"du", "-s", "-B1", r}},
    };
    std::map<std::string, std::vector<double>> wall, cpu;
    std::map<std::string, long> peak;
    std::vector<double> in_process;
    // There are runs + 1 rounds because round 0 only warms the caches and its timings are thrown
    // away.
    for (int i = 0; i < runs + 1; ++i) {
      for (const auto& [name, argv] : tools) {
        const bench::Run run = bench::run(argv);
        if (i == 0) continue;  // the first round warms the cache
        wall[name].push_back(run.seconds);
        cpu[name].push_back(run.cpu_seconds);
        // Peak memory is the largest RSS seen over the timed runs, not a median.
        peak[name] = std::max(peak[name], run.max_rss_kb);
      }
      const auto t0 = std::chrono::steady_clock::now();
      (void)vornix::build_tree(root, vornix::kLensFloor, cancel);
      if (i > 0) in_process.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    const double ours = bench::median(wall["vornix"]);
    const double ours_cpu = bench::median(cpu["vornix"]);
    std::printf("  median over %d runs (warm): wall, CPU (user + system), peak RSS:\n", runs);
    for (const auto& [name, argv] : tools)
      std::printf("    %-7s wall %7.3f s  cpu %7.3f s  %8ld KiB   vornix/%s: wall %.3f, cpu %.3f, memory %.3f\n",
                  name.c_str(), bench::median(wall[name]), bench::median(cpu[name]), peak[name], name.c_str(),
                  ours / bench::median(wall[name]), ours_cpu / bench::median(cpu[name]),
                  static_cast<double>(peak["vornix"]) / static_cast<double>(peak[name]));
    std::printf("    build_tree in process: %.3f s (%.0f entries/s)\n", bench::median(in_process),
                (n + n / 100.0 * 1.05) / bench::median(in_process));
    std::printf("  disk map / ncdu on %d files: wall %.3f (goal <= 0.5), CPU %.3f, peak memory %ld KiB\n", n,
                ours / bench::median(wall["ncdu"]), ours_cpu / bench::median(cpu["ncdu"]), peak["vornix"]);
    // std::map keeps the summary ordered by tree size, smallest first.
    our_peak[n] = peak["vornix"];
  }
  std::cout << "our peak RSS by tree size:";
  for (const auto& [n, kb] : our_peak) std::cout << "  " << n << " files: " << kb << " KiB";
  std::cout << "\n";
  return 0;
}
