/*
 * Tests the system readers, each given a root under which it reads proc and sys files, so scratch
 * trees can stand in for the machine. A SystemSnapshot keeps the last CPU sample; cpu usage is the
 * busy share of ticks between two refresh_cpu_usage calls. The other tests cover memory from
 * meminfo, logical CPU listing, physical core counting, disk listing from the mount table, uptime
 * and OS names. The last test runs the same readers against the real root.
 */
#include "platform/system_info.hpp"

#include <gtest/gtest.h>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::scratch_dir;
using testing::write_text;
namespace fs = std::filesystem;

// Usage is Δbusy / Δtotal × 100. Example: 100/400 to 150/500 gives 50 / 100 = 50%.
TEST(CpuUsageBetween, IsTheBusyShareOfElapsedTicks) {
  struct C {
    CpuTimes before, after;
    float percent;
  };
  // A zero or negative change in either counter gives 0% instead of a division by zero or a
  // negative share.
  const std::vector<C> cases = {
      {{100, 400}, {150, 500}, 50.0f},
      {{100, 400}, {100, 500}, 0.0f},
      {{100, 400}, {200, 500}, 100.0f},
      {{100, 400}, {125, 500}, 25.0f},
      {{100, 400}, {100, 400}, 0.0f},  // no time passed
      {{100, 400}, {90, 500}, 0.0f},   // busy counter went back (CPU taken offline)
      {{100, 500}, {150, 400}, 0.0f},  // total went back
  };
  for (const auto& c : cases) {
    // The failure message prints both samples as busy/total.
    EXPECT_FLOAT_EQ(cpu_usage_between(c.before, c.after), c.percent)
        << c.before.busy << "/" << c.before.total << " -> " << c.after.busy << "/" << c.after.total;
  }
}

// /proc/stat lines: user nice system idle iowait irq softirq steal guest guest_nice.
TEST(SystemSnapshot, MeasuresCpuUsageBetweenTwoRefreshes) {
  const fs::path root = scratch_dir("cpu");
  // Total is the first eight fields: 100 + 0 + 100 + 700 + 100 = 1000. Busy is total minus idle
  // and iowait: 1000 − 700 − 100 = 200. The cpu0 and intr lines are not used for the total.
  write_text(root / "proc/stat", "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 50 0 50 350 50 0 0 0 0 0\nintr 1 2 3\n");
  SystemSnapshot snap = new_snapshot(root);
  refresh_cpu_usage(snap);
  EXPECT_EQ(snap.cpu_usage, 0.0f);  // one sample measures nothing yet
  ASSERT_TRUE(snap.last_cpu.has_value());
  EXPECT_EQ(snap.last_cpu->total, 1000u);
  EXPECT_EQ(snap.last_cpu->busy, 200u);  // idle and iowait are not busy

  // +300 busy (user, system, irq, softirq, steal), +100 idle, +100 iowait.
  write_text(root / "proc/stat", "cpu  200 10 150 800 200 20 10 110 99 0\n");
  refresh_cpu_usage(snap);
  EXPECT_FLOAT_EQ(snap.cpu_usage, 60.0f);

  // Without a readable stat file the refresh sets usage to 0.
  fs::remove(root / "proc/stat");
  refresh_cpu_usage(snap);
  EXPECT_EQ(snap.cpu_usage, 0.0f);
}

// Used is total minus available, in bytes (kB × 1024). The first case gives 1000 − 250 = 750 kB.
TEST(SystemSnapshot, ReadsMemoryAsTotalMinusAvailable) {
  struct C {
    const char* name;
    std::optional<std::string> meminfo;
    std::uint64_t total, used;
  };
  // Without MemAvailable, available is MemFree + Buffers + Cached = 100 + 50 + 150 = 300, so used
  // is 700. Available above total clamps used to 0, and an unparsable total zeroes both values.
  const std::vector<C> cases = {
      {"available", "MemTotal:       1000 kB\nMemFree:         100 kB\nMemAvailable:    250 kB\nBuffers: 5 kB\n",
       1000 * 1024, 750 * 1024},
      {"old kernel without MemAvailable", "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 150 kB\n",
       1000 * 1024, 700 * 1024},
      {"available above total", "MemTotal: 1000 kB\nMemAvailable: 2000 kB\n", 1000 * 1024, 0},
      {"garbage", "MemTotal: lots\nMemAvailable: 1 kB\n", 0, 0},
      {"unreadable", std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    const fs::path root = scratch_dir(std::string("mem-") + c.name);
    // The unreadable case writes no file at all.
    if (c.meminfo) write_text(root / "proc/meminfo", *c.meminfo);
    SystemSnapshot snap = new_snapshot(root);
    refresh_memory(snap);
    EXPECT_EQ(snap.memory.total_bytes, c.total) << c.name;
    EXPECT_EQ(snap.memory.used_bytes, c.used) << c.name;
  }
}

// Each "processor" block becomes one CPU, and its "model name" is kept as written, trailing spaces
// included.
TEST(ListCpus, OneEntryPerLogicalCpuWithItsBrand) {
  const fs::path x86 = scratch_dir("cpus-x86");
  write_text(x86 / "proc/cpuinfo",
             "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD EPYC 7B13   \nflags\t\t: fpu\n\n"
             "processor\t: 1\nmodel name\t: AMD EPYC 7B13   \n\n");
  auto cpus = list_cpus(x86);
  ASSERT_EQ(cpus.size(), 2u);
  EXPECT_EQ(cpus[0].brand, "AMD EPYC 7B13   ");

  // Some ARM kernels list processors without a model name.
  const fs::path arm = scratch_dir("cpus-arm");
  // The trailing Hardware block has no processor line and adds no CPU.
  write_text(arm / "proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 48.00\n\nprocessor\t: 1\nBogoMIPS\t: 48.00\n\nHardware\t: X\n");
  cpus = list_cpus(arm);
  ASSERT_EQ(cpus.size(), 2u);
  EXPECT_EQ(cpus[0].brand, "");

  // Without /proc/cpuinfo the per-CPU lines of /proc/stat are counted.
  const fs::path bare = scratch_dir("cpus-bare");
  // Only cpuN lines count: the aggregate "cpu" line and "cpufreq" are not CPUs, giving 3.
  write_text(bare / "proc/stat", "cpu  1 2 3 4\ncpu0 1 1 1 1\ncpu1 1 1 1 1\ncpu2 1 1 1 1\ncpufreq 9\nintr 5\n");
  EXPECT_EQ(list_cpus(bare).size(), 3u);

  EXPECT_TRUE(list_cpus(scratch_dir("cpus-none")).empty());
}

// Writes the package and core ids of one logical CPU where the sysfs topology files live.
void write_topology(const fs::path& root, int cpu, int package, int core) {
  const fs::path t = root / "sys/devices/system/cpu" / ("cpu" + std::to_string(cpu)) / "topology";
  write_text(t / "physical_package_id", std::to_string(package) + "\n");
  write_text(t / "core_id", std::to_string(core) + "\n");
}

// Counts distinct (package, core) pairs. In the first tree, CPUs 0–3 give (0,0), (0,1), (0,0),
// (0,1), which is 2 cores. The cpufreq folder and cpu4, which has no topology, add nothing.
TEST(PhysicalCoreCount, CountsDistinctCoresOfEveryPackage) {
  // Four logical CPUs over two cores (two threads per core).
  const fs::path smt = scratch_dir("topo-smt");
  write_topology(smt, 0, 0, 0);
  write_topology(smt, 1, 0, 1);
  write_topology(smt, 2, 0, 0);
  write_topology(smt, 3, 0, 1);
  write_text(smt / "sys/devices/system/cpu/online", "0-3\n");
  fs::create_directories(smt / "sys/devices/system/cpu/cpufreq");
  fs::create_directories(smt / "sys/devices/system/cpu/cpu4");  // offline: no topology
  EXPECT_EQ(physical_core_count(smt), 2u);

  // Core ids restart in each package.
  const fs::path two = scratch_dir("topo-two-packages");
  // The pairs (0,0) and (1,0) differ by package, so two cores even though both core ids are 0.
  write_topology(two, 0, 0, 0);
  write_topology(two, 1, 1, 0);
  EXPECT_EQ(physical_core_count(two), 2u);

  // No topology in sysfs: the same pairs from /proc/cpuinfo.
  const fs::path info = scratch_dir("topo-cpuinfo");
  // From cpuinfo the pairs are (0,0), (0,0), (0,1): 2 distinct cores.
  write_text(info / "proc/cpuinfo",
             "processor\t: 0\nphysical id\t: 0\ncore id\t\t: 0\n\nprocessor\t: 1\nphysical id\t: 0\ncore id\t\t: 0\n\n"
             "processor\t: 2\nphysical id\t: 0\ncore id\t\t: 1\n\n");
  EXPECT_EQ(physical_core_count(info), 2u);

  // Nothing known.
  const fs::path none = scratch_dir("topo-none");
  write_text(none / "proc/cpuinfo", "processor\t: 0\nmodel name\t: X\n");
  // With no core ids anywhere the result is nullopt, not 0.
  EXPECT_EQ(physical_core_count(none), std::nullopt);
}

TEST(ListDisks, KeepsFileSystemsThatHoldFilesInMountOrder) {
  const fs::path root = scratch_dir("disks");
  // The mount points are created under the root so that their sizes can be read.
  for (const char* d : {"home", "media/My Disk", "run/media/me/USB", "boot/efi"}) fs::create_directories(root / d);
  // proc, sysfs, devtmpfs, tmpfs, cgroup2, the squashfs loop mount and fuse.portal are all missing
  // from the expected list. The \040 escape in the mount point decodes to a space, and the line
  // without enough fields is skipped.
  write_text(root / "proc/self/mounts",
             "proc /proc proc rw,relatime 0 0\n"
             "sysfs /sys sysfs rw 0 0\n"
             "devtmpfs /dev devtmpfs rw 0 0\n"
             "/dev/vda / ext4 rw,relatime 0 0\n"
             "tmpfs /run tmpfs rw 0 0\n"
             "tmpfs /tmp tmpfs rw 0 0\n"
             "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
             "/dev/vdb /home xfs rw 0 0\n"
             "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
             "/dev/sdb1 /media/My\\040Disk exfat rw 0 0\n"
             "/dev/sdc1 /run/media/me/USB vfat rw 0 0\n"
             "portal /run/user/1000/doc fuse.portal rw 0 0\n"
             "/dev/vda1 /boot/efi vfat rw 0 0\n"
             "/dev/vda / ext4 rw,relatime 0 0\n"  // mounted twice: listed once
             "server:/export /mnt/gone nfs4 rw 0 0\n"
             "short line\n");
  const auto disks = list_disks(root);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& d : disks) got.emplace_back(d.name, d.mount_point.string());
  const std::vector<std::pair<std::string, std::string>> want = {
      {"/dev/vda", "/"},           {"/dev/vdb", "/home"},     {"/dev/sdb1", "/media/My Disk"},
      {"/dev/sdc1", "/run/media/me/USB"}, {"/dev/vda1", "/boot/efi"}, {"server:/export", "/mnt/gone"},
  };
  EXPECT_EQ(got, want);
  // Sizes come from the folders below the reader's root; a missing mount point has none.
  EXPECT_GT(disks[0].total_bytes, 0u);
  EXPECT_LE(disks[0].available_bytes, disks[0].total_bytes);
  EXPECT_GT(disks[2].total_bytes, 0u);
  // Index 5 is the nfs mount whose folder does not exist under the root.
  EXPECT_EQ(disks[5].total_bytes, 0u);
  EXPECT_EQ(disks[5].available_bytes, 0u);

  EXPECT_TRUE(list_disks(scratch_dir("disks-none")).empty());
}

// The result is the whole seconds of the first field: 746.53 gives 746 and 0.99 gives 0. Text that
// is not a number, an empty file and a missing file all give 0.
TEST(UptimeSecs, IsTheWholeSecondsOfProcUptime) {
  struct C {
    std::optional<std::string> text;
    std::uint64_t secs;
  };
  const std::vector<C> cases = {
      {"746.53 1043.01\n", 746}, {"12 30\n", 12}, {"0.99 1.0\n", 0}, {"n/a\n", 0}, {"", 0}, {std::nullopt, 0},
  };
  int i = 0;
  for (const auto& c : cases) {
    const fs::path root = scratch_dir("uptime" + std::to_string(i++));
    if (c.text) write_text(root / "proc/uptime", *c.text);
    EXPECT_EQ(uptime_secs(root), c.secs) << c.text.value_or("<missing>");
  }
}

// long_version comes from PRETTY_NAME and version from VERSION_ID. name comes from the kernel's
// ostype, not from os-release's NAME, and kernel_release from osrelease. Comment lines are
// skipped.
TEST(ReadOsInfo, TakesNamesFromOsReleaseAndTheKernel) {
  const fs::path root = scratch_dir("os");
  write_text(root / "etc/os-release",
             "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n"
             "# comment\nID=debian\n");
  write_text(root / "proc/sys/kernel/ostype", "Linux\n");
  write_text(root / "proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
  OsInfo os = read_os_info(root);
  EXPECT_EQ(os.long_version, "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(os.name, "Linux");
  EXPECT_EQ(os.version, "12");
  EXPECT_EQ(os.kernel_release, "6.1.0-18-amd64");

  // The vendor copy serves when /etc has none; unquoted and single-quoted values; empty is absent.
  const fs::path vendor = scratch_dir("os-vendor");
  // With no /etc/os-release, the copy under usr/lib is read; single quotes are stripped, and an
  // empty VERSION_ID becomes nullopt.
  write_text(vendor / "usr/lib/os-release", "PRETTY_NAME='Arch Linux'\nVERSION_ID=\n");
  // An osrelease file holding only a newline counts as absent, and the missing ostype leaves name
  // unset.
  write_text(vendor / "proc/sys/kernel/osrelease", "\n");
  os = read_os_info(vendor);
  EXPECT_EQ(os.long_version, "Arch Linux");
  EXPECT_EQ(os.version, std::nullopt);
  EXPECT_EQ(os.name, std::nullopt);
  EXPECT_EQ(os.kernel_release, std::nullopt);

  os = read_os_info(scratch_dir("os-none"));
  EXPECT_FALSE(os.long_version || os.name || os.version || os.kernel_release);
}

// On the real machine exact values are unknown, so only presence and bounds are checked.
TEST(SystemInfoLive, ReadsThisMachine) {
  SystemSnapshot snap = new_snapshot("/");
  refresh_memory(snap);
  EXPECT_GT(snap.memory.total_bytes, 0u);
  EXPECT_LE(snap.memory.used_bytes, snap.memory.total_bytes);
  refresh_cpu_usage(snap);
  EXPECT_TRUE(snap.last_cpu.has_value());
  EXPECT_FALSE(list_cpus("/").empty());
  EXPECT_GT(uptime_secs("/"), 0u);
  EXPECT_TRUE(read_os_info("/").kernel_release.has_value());
}

}  // namespace
}  // namespace vornix
