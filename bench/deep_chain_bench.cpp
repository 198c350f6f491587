// Peak memory of the walking commands on one chain of folders at two depths: `get_trash_size`
// (the chain in the Trash), `scan_disk_usage` and `scan_duplicates` (the chain as root), each a
// whole `vornix call` process whose peak RSS is the child's `ru_maxrss`. With memory linear in
// depth, the growth over the process's floor at four times the depth is at most four times.
//   deep_chain_bench [--quick] [--levels A,B] [--bin PATH] [--dir PATH]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_util.hpp"

namespace fs = std::filesystem;

namespace {

constexpr long kBigFile = 60L << 20;  // above the disk map's floor, so every level of the chain is kept

// home/.local/share/Trash/files/chain/d/d/…/d (`levels` folders below "chain"), holding at the
// bottom one allocated file of 60 MiB and two small equal files. Built with *at calls: the
// bottom is far beyond the longest path the system accepts.
bool make_chain(const fs::path& home, int levels) {
  const fs::path top = home / ".local/share/Trash/files/chain";
  if (fs::exists(home / ".complete")) return true;
  fs::remove_all(home);
  fs::create_directories(top);
  fs::create_directories(home / ".local/share/Trash/info");
  int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int i = 0; i < levels && fd >= 0; ++i) {
    if (::mkdirat(fd, "d", 0755) != 0) return false;
    const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
  }
  if (fd < 0) return false;
  const int big = ::openat(fd, "big", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool ok = big >= 0 && ::posix_fallocate(big, 0, kBigFile) == 0;
  if (big >= 0) ::close(big);
  for (const char* name : {"copy-a", "copy-b"}) {
    const int f = ::openat(fd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (f >= 0 && ::write(f, "same bytes\n", 11) != 11) std::perror("write");
    if (f >= 0) ::close(f);
  }
  ::close(fd);
  if (ok) std::ofstream(home / ".complete") << "ok\n";
  return ok;
}

std::string self_dir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

std::vector<int> parse_levels(const std::string& s) {
  std::vector<int> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, ',');) out.push_back(std::atoi(part.c_str()));
  return out;
}

struct Figure {
  long peak_kb = 0;
  double seconds = 0;
  std::uintmax_t out_bytes = 0;
  int status = -1;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels{10000, 40000};
  fs::path base = "/tmp/vornix-bench";
  std::string vornix = self_dir() + "/vornix";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") levels = {2500, 10000};
    if (a == "--levels" && i + 1 < argc) levels = parse_levels(argv[++i]);
    if (a == "--bin" && i + 1 < argc) vornix = argv[++i];
    if (a == "--dir" && i + 1 < argc) base = argv[++i];
  }
  ::unsetenv("XDG_DATA_HOME");  // the Trash is the one under the scratch home

  const fs::path out_file = base / "deep-chain-out.json";
  // The process's floor: a call that walks nothing.
  ::setenv("HOME", base.c_str(), 1);
  const long floor_kb = bench::run({vornix, "call", "cancel_disk_scan"}).max_rss_kb;

  std::map<std::string, std::map<int, Figure>> figures;
  for (int n : levels) {
    const fs::path home = base / ("deep-chain-" + std::to_string(n));
    std::cout << "chain of " << n << " levels in " << home << " ...\n" << std::flush;
    if (!make_chain(home, n)) {
      std::cerr << "could not build the chain\n";
      return 1;
    }
    ::setenv("HOME", home.c_str(), 1);
    const std::string chain = (home / ".local/share/Trash/files/chain").string();
    const std::vector<std::pair<std::string, std::vector<std::string>>> calls = {
        {"get_trash_size", {vornix, "call", "get_trash_size"}},
        {"scan_disk_usage", {vornix, "call", "scan_disk_usage", "{\"root\":\"" + chain + "\"}"}},
        {"scan_duplicates", {vornix, "call", "scan_duplicates", "{\"root\":\"" + chain + "\",\"minBytes\":1}"}},
    };
    for (const auto& [name, argv] : calls) {
      (void)bench::run(argv);  // warm the cache
      const bench::Run r = bench::run(argv, out_file.string());
      Figure& f = figures[name][n];
      f.peak_kb = r.max_rss_kb;
      f.seconds = r.seconds;
      f.status = r.status;
      std::error_code ec;
      f.out_bytes = fs::file_size(out_file, ec);
      if (name == "get_trash_size") {
        std::ifstream in(out_file);
        std::string total;
        std::getline(in, total);
        std::cout << "  get_trash_size answered " << total << " bytes\n";
      }
    }
  }

  const int a = levels.front(), b = levels.back();
  std::printf("\nprocess floor (vornix call cancel_disk_scan): %ld KiB\n", floor_kb);
  std::printf("%-16s %14s %14s %7s %12s %6s %12s %12s\n", "command", ("peak @ " + std::to_string(a)).c_str(),
              ("peak @ " + std::to_string(b)).c_str(), "ratio", "over floor", "depth", "JSON/text @a", "@b");
  for (const auto& [name, by_level] : figures) {
    const Figure& fa = by_level.at(a);
    const Figure& fb = by_level.at(b);
    const double growth =
        static_cast<double>(fb.peak_kb - floor_kb) / static_cast<double>(std::max(1L, fa.peak_kb - floor_kb));
    std::printf("%-16s %10ld KiB %10ld KiB %7.2f %12.2f %6.2f %12ju %12ju%s\n", name.c_str(), fa.peak_kb, fb.peak_kb,
                static_cast<double>(fb.peak_kb) / static_cast<double>(fa.peak_kb), growth,
                static_cast<double>(b) / a, fa.out_bytes, fb.out_bytes,
                fa.status == 0 && fb.status == 0 ? "" : "  (a call failed)");
    std::printf("%-16s %12.2f s %12.2f s   (wall)\n", "", fa.seconds, fb.seconds);
  }
  std::printf("(peak: the child's ru_maxrss; ratio: peak b / peak a; over floor: the same less the floor;\n"
              " depth: b / a; JSON/text: bytes of the answer)\n");
  return 0;
}
