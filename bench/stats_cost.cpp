// What polling the system figures costs: calls get_system_stats' body N times in a row (100 by
// default, 10 with --quick) on this machine and prints the CPU time (user + system) and wall
// time per call, their medians, the total CPU for all calls, and the share of each step.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "commands/sensors/temperatures.hpp"
#include "commands/stats/system_stats.hpp"

namespace {

// The scheduler's exact account of this thread's CPU time (getrusage counts in whole ticks).
double thread_cpu_secs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Cost {
  std::vector<double> cpu, wall;
};

Cost measure(int runs, const std::function<void()>& body) {
  Cost c;
  for (int i = 0; i < runs; ++i) {
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = thread_cpu_secs();
    body();
    c.cpu.push_back(thread_cpu_secs() - c0);
    c.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count());
  }
  return c;
}

void report(const char* what, const Cost& c) {
  double total = 0;
  for (const double x : c.cpu) total += x;
  std::printf("%-34s cpu/call median %8.3f ms (min %.3f, max %.3f)  wall/call median %8.1f ms  cpu total %8.1f ms\n",
              what, median(c.cpu) * 1e3, *std::min_element(c.cpu.begin(), c.cpu.end()) * 1e3,
              *std::max_element(c.cpu.begin(), c.cpu.end()) * 1e3, median(c.wall) * 1e3, total * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vornix;
  const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  const int runs = quick ? 10 : 100;
  const StatsSources live{"/", std::chrono::milliseconds(200)};
  const StatsSources no_sleep{"/", std::chrono::milliseconds(0)};
  std::printf("%d calls on this machine (CPU time: this thread's user + system time)\n", runs);

  std::string last;
  const Cost whole = measure(runs, [&] { last = system_stats(live).dump(); });
  report("get_system_stats (200 ms sampling)", whole);
  report("  volumes", measure(runs, [&] { (void)collect_volumes(no_sleep); }));
  report("  memory", measure(runs, [&] { (void)collect_memory(no_sleep); }));
  report("  cpu (no sleep, with sensors)", measure(runs, [&] { (void)collect_cpu(no_sleep); }));
  report("  temperature sensors", measure(runs, [&] { (void)headline_temperature("/"); }));
  report("  battery", measure(runs, [&] { (void)collect_battery(no_sleep); }));

  // Polled every 2 s, each call costs its CPU time out of 2.2 s (the call itself plus the pause).
  std::printf("polling every 2 s: %.3f%% of one core\n", median(whole.cpu) / (2.0 + median(whole.wall)) * 100.0);
  std::printf("last result: %s\n", last.c_str());
  return 0;
}
