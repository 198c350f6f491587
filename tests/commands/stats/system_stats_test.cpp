/*
 * Checks how the system stats record is built. volume_stats_from, memory_stat_from, cpu_stat_from
 * and battery_stat_from each turn gathered figures into JSON with a fixed key order. system_stats
 * gathers those figures from proc and sys files under a given root, with a zero sampling interval.
 * recorded_machine lays out such a tree with known numbers so every derived value can be traced,
 * and a last test runs the real binary only for plausibility.
 */
#include "commands/stats/system_stats.hpp"

#include <gtest/gtest.h>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::run_vornix;
using testing::scratch_dir;
using testing::write_text;
namespace fs = std::filesystem;

// Lists keys in the Json's own iteration order, which the tests compare with fixed vectors to pin
// the output's key order.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> out;
  for (const auto& [k, v] : j.items()) out.push_back(k);
  return out;
}

const std::vector<std::string> kVolumeKeys = {"name", "mountPoint", "totalBytes", "availableBytes", "usedBytes",
                                              "isPrimary"};
const std::vector<std::string> kCpuKeys = {"usagePercent", "coreCount", "brand", "temperatureC"};
const std::vector<std::string> kBatteryKeys = {"chargePercent", "state", "cycleCount", "healthPercent"};

TEST(VolumeStats, SkipEmptyVolumesAndNeverReportNegativeUse) {
  // Each DiskInfo holds name, mount point, total bytes and available bytes, in that order.
  const std::vector<DiskInfo> disks = {
      {"/dev/vdb", "/home", 1000, 400},
      {"/dev/vda", "/", 5000, 1000},
      {"/dev/loop0", "/mnt/empty", 0, 0},               // size 0: not listed
      {"weird", "/mnt/odd", 100, 300},                  // available above total: nothing used
      {"caf\xE9", "/media/caf\xE9", 10, 10},             // invalid UTF-8 replaced
      {"/dev/vda2", "//", 10, 5},                       // not "/" as text
  };
  const Json v = volume_stats_from(disks);
  // Six disks in, five out: only the zero-size one is dropped, and the rest keep their input
  // order.
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(keys_of(v[0]), kVolumeKeys);
  EXPECT_EQ(v[0], Json::parse(R"({"name":"/dev/vdb","mountPoint":"/home","totalBytes":1000,"availableBytes":400,)"
                              R"("usedBytes":600,"isPrimary":false})"));
  // 5000 total minus 1000 available gives 4000 used, and "/" marks the primary volume.
  EXPECT_EQ(v[1]["usedBytes"], 4000);
  EXPECT_EQ(v[1]["isPrimary"], true);
  EXPECT_EQ(v[2]["mountPoint"], "/mnt/odd");
  // Available above total is clamped to zero used instead of wrapping around in unsigned
  // arithmetic.
  EXPECT_EQ(v[2]["usedBytes"], 0);
  // The lone invalid byte becomes the UTF-8 encoding of U+FFFD in both name and mount point.
  EXPECT_EQ(v[3]["name"], "caf\xEF\xBF\xBD");
  EXPECT_EQ(v[3]["mountPoint"], "/media/caf\xEF\xBF\xBD");
  // "//" names the same directory but is not the text "/", so it is not primary.
  EXPECT_EQ(v[4]["isPrimary"], false);
  EXPECT_EQ(volume_stats_from({}), Json::array());
}

TEST(MemoryStat, PressureIsTheUsedShareCappedAtOne) {
  struct C {
    MemoryFigures m;
    double pressure;
  };
  const std::vector<C> cases = {
      {{1000, 250}, 0.25}, {{1000, 1000}, 1.0}, {{1000, 2000}, 1.0}, {{0, 0}, 0.0}, {{0, 10}, 0.0}, {{1000, 0}, 0.0},
  };
  for (const auto& c : cases) {
    const Json j = memory_stat_from(c.m);
    EXPECT_EQ(keys_of(j), (std::vector<std::string>{"usedBytes", "totalBytes", "pressure"}));
    EXPECT_EQ(j["usedBytes"], c.m.used_bytes);
    EXPECT_EQ(j["totalBytes"], c.m.total_bytes);
    // Pressure is always a float in the JSON, even when it is exactly 0 or 1.
    EXPECT_TRUE(j["pressure"].is_number_float());
    EXPECT_DOUBLE_EQ(j["pressure"].get<double>(), c.pressure) << c.m.used_bytes << "/" << c.m.total_bytes;
  }
}

TEST(CpuStat, TrimsTheBrandAndFallsBackOnLogicalCount) {
  struct C {
    const char* why;
    std::vector<CpuEntry> cpus;
    std::optional<std::uint64_t> physical;
    std::string brand;
    std::uint64_t cores;
  };
  // The brand is the first entry's, trimmed, or "Unknown CPU" when blank or absent; the core count
  // is the physical count when known, otherwise the number of entries.
  const std::vector<C> cases = {
      {"trimmed brand, physical count", {{"  Apple M2 Pro \t"}, {"x"}}, 10, "Apple M2 Pro", 10},
      {"physical count unknown", {{"AMD EPYC"}, {"AMD EPYC"}, {"AMD EPYC"}}, std::nullopt, "AMD EPYC", 3},
      {"blank brand", {{" \t "}}, 1, "Unknown CPU", 1},
      {"only the first CPU counts", {{""}, {"Second"}}, std::nullopt, "Unknown CPU", 2},
      {"no CPU entry", {}, std::nullopt, "Unknown CPU", 0},
  };
  for (const auto& c : cases) {
    const Json j = cpu_stat_from(12.5f, c.cpus, c.physical, std::nullopt);
    EXPECT_EQ(keys_of(j), kCpuKeys) << c.why;
    EXPECT_EQ(j["brand"], c.brand) << c.why;
    EXPECT_EQ(j["coreCount"], c.cores) << c.why;
    // No temperature is passed, so temperatureC is null while the key stays present.
    EXPECT_TRUE(j["temperatureC"].is_null()) << c.why;
  }
}

TEST(CpuStat, FiguresTravelInSinglePrecision) {
  const Json j = cpu_stat_from(12.3f, {{"X"}}, 1, 41.3);
  // 12.3f serialises as 12.3, not as the longer text of its double widening, so figures are kept
  // and printed as floats; whole values keep a ".0".
  EXPECT_EQ(j.dump(), R"({"usagePercent":12.3,"coreCount":1,"brand":"X","temperatureC":41.3})");
  EXPECT_EQ(cpu_stat_from(0.0f, {}, std::nullopt, 50.0).dump(),
            R"({"usagePercent":0.0,"coreCount":0,"brand":"Unknown CPU","temperatureC":50.0})");
}

TEST(BatteryStat, FirstBatteryOnlyAndNullWhenAbsentOrUnreadable) {
  using List = Result<std::vector<Result<BatteryInfo>>>;
  // BatteryInfo holds state, charge fraction, health fraction and an optional cycle count;
  // fractions come out as percentages, 0.5 as 50.0 and 0.873 as 87.3.
  const BatteryInfo good{BatteryState::Charging, 0.5, 0.873, 412};
  const BatteryInfo no_cycles{BatteryState::Full, 1.0, 1.0, std::nullopt};

  // An error listing batteries, no batteries, or an unreadable first battery all give null; a good
  // battery after a bad one is not used.
  EXPECT_TRUE(battery_stat_from(List(Err{"no power supplies"})).is_null());
  EXPECT_TRUE(battery_stat_from(List(std::vector<Result<BatteryInfo>>{})).is_null());
  EXPECT_TRUE(battery_stat_from(List(std::vector<Result<BatteryInfo>>{Err{"bad"}, good})).is_null());

  const Json j = battery_stat_from(List(std::vector<Result<BatteryInfo>>{good, no_cycles}));
  EXPECT_EQ(keys_of(j), kBatteryKeys);
  EXPECT_EQ(j.dump(), R"({"chargePercent":50.0,"state":"charging","cycleCount":412,"healthPercent":87.3})");
  // A missing cycle count is null, not 0.
  EXPECT_EQ(battery_stat_from(List(std::vector<Result<BatteryInfo>>{no_cycles})).dump(),
            R"({"chargePercent":100.0,"state":"full","cycleCount":null,"healthPercent":100.0})");
}

// A recorded machine: one disk at "/" (the recorded tree itself), an empty mount, 4 logical CPUs
// over 2 cores, two die sensors, and optionally a battery.
fs::path recorded_machine(const std::string& name, bool with_battery) {
  const fs::path root = scratch_dir(name);
  // The proc mount and /mnt/absent, which has no folder under the root, are not listed; only "/",
  // the root itself, is measured.
  write_text(root / "proc/self/mounts",
             "proc /proc proc rw 0 0\n/dev/vda / ext4 rw 0 0\n/dev/vdc /mnt/absent ext4 rw 0 0\n");
  // Figures are in kB of 1024 bytes: 8000 kB gives 8192000 total. Used is total minus
  // MemAvailable, 6000 kB or 6144000, giving a pressure of 0.75; MemFree is not what gets
  // subtracted.
  write_text(root / "proc/meminfo", "MemTotal: 8000 kB\nMemFree: 1000 kB\nMemAvailable: 2000 kB\n");
  // proc/stat is read twice with nothing changing in between, so both samples match and usage is
  // 0.0.
  write_text(root / "proc/stat", "cpu  10 0 10 80 0 0 0 0 0 0\ncpu0 1 1 1 1\n");
  std::string cpuinfo;
  // Four processor entries share a padded model name, and the brand comes out trimmed.
  for (int i = 0; i < 4; ++i) cpuinfo += "processor\t: " + std::to_string(i) + "\nmodel name\t: Test CPU 9000 \n\n";
  write_text(root / "proc/cpuinfo", cpuinfo);
  for (int i = 0; i < 4; ++i) {
    const fs::path t = root / "sys/devices/system/cpu" / ("cpu" + std::to_string(i)) / "topology";
    write_text(t / "physical_package_id", "0\n");
    // One package with core ids 0, 1, 0, 1 counts as two physical cores across four logical CPUs.
    write_text(t / "core_id", std::to_string(i % 2) + "\n");
  }
  write_text(root / "sys/class/hwmon/hwmon0/temp1_label", "PMU tdie 1\n");
  // Sensor inputs are in millidegrees; the two labelled die readings, 40.0 and 42.0, average to
  // the reported 41.0.
  write_text(root / "sys/class/hwmon/hwmon0/temp1_input", "40000\n");
  write_text(root / "sys/class/hwmon/hwmon0/temp2_label", "PMU tdie 2\n");
  write_text(root / "sys/class/hwmon/hwmon0/temp2_input", "42000\n");
  // Uptime is the first field truncated to whole seconds, 3600.
  write_text(root / "proc/uptime", "3600.25 7000.00\n");
  // A Mains supply is not a battery, so the desktop machine reports null.
  write_text(root / "sys/class/power_supply/AC/type", "Mains\n");
  if (with_battery) {
    const fs::path b = root / "sys/class/power_supply/BAT0";
    write_text(b / "type", "Battery\n");
    write_text(b / "status", "Discharging\n");
    // 2500 of 5000 gives 50% charge, and 5000 of a 6250 design capacity gives 80% health.
    write_text(b / "charge_now", "2500\n");
    write_text(b / "charge_full", "5000\n");
    write_text(b / "charge_full_design", "6250\n");
    write_text(b / "cycle_count", "17\n");
  }
  return root;
}

TEST(SystemStats, BuildsTheWholeRecordFromTheSystemsFiles) {
  const fs::path root = recorded_machine("machine-desktop", false);
  // The zero interval separates the two CPU samples by no time at all.
  const Json s = system_stats({root, std::chrono::milliseconds(0)});
  EXPECT_EQ(keys_of(s), (std::vector<std::string>{"volumes", "memory", "cpu", "battery", "uptimeSecs"}));

  ASSERT_EQ(s["volumes"].size(), 1u);  // the empty mount is not listed
  const Json& root_volume = s["volumes"][0];
  EXPECT_EQ(keys_of(root_volume), kVolumeKeys);
  EXPECT_EQ(root_volume["name"], "/dev/vda");
  EXPECT_EQ(root_volume["mountPoint"], "/");
  EXPECT_EQ(root_volume["isPrimary"], true);
  EXPECT_GT(root_volume["totalBytes"].get<std::uint64_t>(), 0u);
  EXPECT_EQ(root_volume["usedBytes"].get<std::uint64_t>(),
            root_volume["totalBytes"].get<std::uint64_t>() - root_volume["availableBytes"].get<std::uint64_t>());

  EXPECT_EQ(s["memory"].dump(), R"({"usedBytes":6144000,"totalBytes":8192000,"pressure":0.75})");
  // Both samples read the same counters: no time passed, no usage.
  EXPECT_EQ(s["cpu"].dump(), R"({"usagePercent":0.0,"coreCount":2,"brand":"Test CPU 9000","temperatureC":41.0})");
  EXPECT_TRUE(s["battery"].is_null());
  EXPECT_EQ(s["uptimeSecs"], 3600);
}

TEST(SystemStats, ReportsTheFirstBatteryAndNullTemperatureWithoutSensors) {
  const fs::path root = recorded_machine("machine-laptop", true);
  // Removing the hwmon tree leaves no sensor, so temperatureC is null but still present.
  fs::remove_all(root / "sys/class/hwmon");
  const Json s = system_stats({root, std::chrono::milliseconds(0)});
  EXPECT_EQ(s["battery"].dump(), R"({"chargePercent":50.0,"state":"discharging","cycleCount":17,"healthPercent":80.0})");
  EXPECT_TRUE(s["cpu"]["temperatureC"].is_null());
  EXPECT_EQ(keys_of(s["cpu"]), kCpuKeys);
}

TEST(SystemStats, AnEmptyRootStillGivesEveryKey) {
  const Json s = system_stats({scratch_dir("machine-nothing"), std::chrono::milliseconds(0)});
  // With no files at all every key is still present, filled with zero, empty or null defaults.
  EXPECT_EQ(s.dump(), R"({"volumes":[],"memory":{"usedBytes":0,"totalBytes":0,"pressure":0.0},)"
                      R"("cpu":{"usagePercent":0.0,"coreCount":0,"brand":"Unknown CPU","temperatureC":null},)"
                      R"("battery":null,"uptimeSecs":0})");
}

TEST(GetSystemStatsCommand, ReturnsPlausibleFiguresForThisMachine) {
  // Runs the built program on the real machine, so only ranges are checked, not exact figures.
  const auto out = run_vornix({"call", "get_system_stats"});
  ASSERT_TRUE(out.success()) << out.err;
  const Json s = Json::parse(out.out);
  EXPECT_EQ(keys_of(s), (std::vector<std::string>{"volumes", "memory", "cpu", "battery", "uptimeSecs"}));
  EXPECT_GT(s["memory"]["totalBytes"].get<std::uint64_t>(), 0u);
  EXPECT_GE(s["cpu"]["coreCount"].get<std::uint64_t>(), 1u);
  const double usage = s["cpu"]["usagePercent"].get<double>();
  EXPECT_GE(usage, 0.0);
  EXPECT_LE(usage, 100.0);
  EXPECT_GT(s["uptimeSecs"].get<std::uint64_t>(), 0u);
  for (const auto& v : s["volumes"]) {
    EXPECT_EQ(keys_of(v), kVolumeKeys);
    EXPECT_GT(v["totalBytes"].get<std::uint64_t>(), 0u);
    // isPrimary must hold exactly for the volume mounted at "/".
    EXPECT_EQ(v["isPrimary"], v["mountPoint"] == "/");
  }
}

}  // namespace
}  // namespace vornix
