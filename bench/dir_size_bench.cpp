// dir_size against du and gdu on the same warm tree, in one run, runs interleaved.
//   dir_size_bench [--quick] [--runs N] [--tree PATH] [--once] [--generate]
// --quick: a 100k-entry tree and 3 runs. --once: one dir_size of the tree, for outside timers.
// --generate: only make sure the tree exists.
// Wall time is what the targets are about; CPU time (user + system, the tools' own as their
// parent sees them) is printed too, since on a shared machine wall time mostly measures the
// share of the processors each program was given.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench_tree.hpp"
#include "bench_util.hpp"
#include "fs_walk/fs_walk.hpp"
#include "fs_walk/pool.hpp"
#include "platform/process.hpp"

namespace {

using bench::Clock;
using bench::median;
using bench::seconds_since;

double cpu_seconds(int who) {
  rusage r{};
  ::getrusage(who, &r);
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

double time_tool(const std::vector<std::string>& argv, std::string* out, double* cpu = nullptr) {
  const double c0 = cpu_seconds(RUSAGE_CHILDREN);
  const auto t0 = Clock::now();
  vornix::ProcessOutcome r = vornix::run_process(argv);
  const double s = seconds_since(t0);
  if (cpu) *cpu = cpu_seconds(RUSAGE_CHILDREN) - c0;
  if (!r.success()) std::fprintf(stderr, "%s failed: %s %s\n", argv[0].c_str(), r.start_error.c_str(), r.err.c_str());
  if (out) *out = r.out;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false, once = false, generate = false;
  int runs = 7;
  std::string tree;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quick") quick = true;
    else if (a == "--once") once = true;
    else if (a == "--generate") generate = true;
    else if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
    else if (a == "--tree" && i + 1 < argc) tree = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--quick] [--runs N] [--tree PATH] [--once]\n", argv[0]);
      return 2;
    }
  }
  const std::uint64_t target = quick ? 100000 : 1000000;
  if (quick && runs == 7) runs = 3;
  if (tree.empty()) tree = quick ? "/tmp/vornix-bench-tree-100k" : "/tmp/vornix-bench-tree-1m";
  const vornix::bench::TreeStats st = vornix::bench::ensure_tree(tree, target, 42);

  if (generate) return 0;
  if (once) {
    const vornix::Measure m = vornix::dir_size(tree);
    std::printf("%llu %llu\n", static_cast<unsigned long long>(m.bytes), static_cast<unsigned long long>(m.files));
    return 0;
  }

  const std::vector<std::string> du = {"du", "-s", "-B1", "--count-links", tree};
  const std::vector<std::string> gdu = {"gdu", "-n", "-p", "-s", "--no-prefix", tree};
  // Warm the caches with one pass of each.
  std::string du_out, gdu_out;
  vornix::Measure m = vornix::dir_size(tree);
  time_tool(du, &du_out);
  time_tool(gdu, &gdu_out);

  std::vector<double> t_ours, t_du, t_gdu, c_ours, c_du, c_gdu;
  for (int i = 0; i < runs; ++i) {
    const double c0 = cpu_seconds(RUSAGE_SELF);
    const auto t0 = Clock::now();
    m = vornix::dir_size(tree);
    t_ours.push_back(seconds_since(t0));
    c_ours.push_back(cpu_seconds(RUSAGE_SELF) - c0);
    double c = 0;
    t_du.push_back(time_tool(du, nullptr, &c));
    c_du.push_back(c);
    t_gdu.push_back(time_tool(gdu, nullptr, &c));
    c_gdu.push_back(c);
  }
  const double ours = median(t_ours), d = median(t_du), g = median(t_gdu);
  std::printf("tree: %s\n", tree.c_str());
  std::printf("entries: %llu (%llu folders, %llu files, %llu hard links, %llu symbolic links)\n",
              static_cast<unsigned long long>(st.entries()), static_cast<unsigned long long>(st.dirs),
              static_cast<unsigned long long>(st.files), static_cast<unsigned long long>(st.hard_links),
              static_cast<unsigned long long>(st.symlinks));
  std::printf("pool threads: %d, hardware threads: %u, runs: %d (interleaved, warm cache)\n",
              vornix::walk_pool_threads(), std::thread::hardware_concurrency(), runs);
  std::printf("dir_size: %llu bytes, %llu files\n", static_cast<unsigned long long>(m.bytes),
              static_cast<unsigned long long>(m.files));
  std::printf("du:       %s", du_out.c_str());
  std::printf("gdu:      %s", gdu_out.c_str());
  std::printf("median wall: dir_size %.3f s, du %.3f s, gdu %.3f s\n", ours, d, g);
  std::printf("ratio dir_size/du: %.3f (target <= 0.35)\n", ours / d);
  std::printf("ratio dir_size/gdu: %.3f (target <= 0.50)\n", ours / g);
  const double co = median(c_ours), cd = median(c_du), cg = median(c_gdu);
  std::printf("median cpu (user+sys): dir_size %.3f s, du %.3f s, gdu %.3f s; ratios %.3f (du) %.3f (gdu)\n", co, cd, cg,
              co / cd, co / cg);
  std::printf("load average at the end: %s", vornix::run_process({"cat", "/proc/loadavg"}).out.c_str());
  std::printf("entries per second: dir_size %.0f, du %.0f, gdu %.0f\n", st.entries() / ours, st.entries() / d,
              st.entries() / g);
  return 0;
}
