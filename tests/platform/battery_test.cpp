/*
 * Builds fake sysfs power-supply trees under scratch folders and checks what list_batteries makes
 * of them. It checks which supplies count as batteries, how charge and health fractions come from
 * the energy, charge or capacity files, and how the kernel's status text maps to a BatteryState.
 * It also checks that one battery's unusable figures fail only that battery's own entry while the
 * listing as a whole stays ok.
 */
#include "platform/battery.hpp"

#include <gtest/gtest.h>

#include <map>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using testing::scratch_dir;
using testing::write_text;
namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Files go under <root>/sys/class/power_supply/<name>, each value with a trailing newline, so
// list_batteries is given the root and not the power_supply folder itself.
void supply(const fs::path& root, const std::string& name, const Files& files) {
  const fs::path dir = root / "sys/class/power_supply" / name;
  fs::create_directories(dir);
  for (const auto& [file, value] : files) write_text(dir / file, value + "\n");
}

// A root with no power_supply folder at all is not an error: the result is ok and simply empty.
TEST(ListBatteries, NoPowerSupplyOrOnlyMainsGivesNone) {
  const fs::path none = scratch_dir("bat-none");
  auto r = list_batteries(none);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(r->empty());

  const fs::path desktop = scratch_dir("bat-desktop");
  // Mains, a battery scoped to a Device, and a battery whose present file says 0 are all left out,
  // so a desktop with a wireless mouse still reports no battery.
  supply(desktop, "AC", {{"type", "Mains"}, {"online", "1"}});
  supply(desktop, "hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "80"}});  // a mouse
  supply(desktop, "BAT1", {{"type", "Battery"}, {"present", "0"}});  // empty bay
  r = list_batteries(desktop);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(r->empty());
}

TEST(ListBatteries, ReadsChargeHealthCyclesAndState) {
  const fs::path root = scratch_dir("bat-laptop");
  supply(root, "AC", {{"type", "Mains"}});
  supply(root, "BAT1", {{"type", "Battery"}, {"capacity", "10"}});
  supply(root, "BAT0", {{"type", "Battery"},
                        {"status", "Discharging"},
                        {"present", "1"},
                        {"energy_now", "30000000"},
                        {"energy_full", "40000000"},
                        {"energy_full_design", "50000000"},
                        {"capacity", "99"},  // the energy figures win
                        {"cycle_count", "321"}});
  // BAT0 is expected first although it is written after BAT1.
  auto r = list_batteries(root);
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 2u);
  ASSERT_TRUE((*r)[0].ok()) << (*r)[0].error();
  const BatteryInfo& b = *(*r)[0];
  EXPECT_EQ(b.state, BatteryState::Discharging);
  // Charge comes from the energy figures, not from capacity: 30000000 / 40000000 = 0.75.
  EXPECT_DOUBLE_EQ(b.state_of_charge, 0.75);
  // Health is full capacity over design capacity: 40000000 / 50000000 = 0.8.
  EXPECT_DOUBLE_EQ(b.state_of_health, 0.8);
  EXPECT_EQ(b.cycle_count, 321u);
  // BAT1 reports only a percentage: no health figure (taken as whole), no cycle count.
  ASSERT_TRUE((*r)[1].ok());
  EXPECT_DOUBLE_EQ((*r)[1]->state_of_charge, 0.10);
  EXPECT_DOUBLE_EQ((*r)[1]->state_of_health, 1.0);
  EXPECT_EQ((*r)[1]->cycle_count, std::nullopt);
  EXPECT_EQ((*r)[1]->state, BatteryState::Unknown);
}

TEST(ListBatteries, ChargeCountersClampAndFailures) {
  struct C {
    const char* name;
    Files files;
    bool ok;
    double charge, health;
  };
  // Charge counters stand in for energy ones: 1500000 / 3000000 = 0.5 and health 3000000 / 4000000
  // = 0.75. Readings above full and above design clamp to 1.0, a zero design leaves health at 1.0
  // with charge 1 / 4 = 0.25, and capacity 57 reads as 0.57.
  const std::vector<C> cases = {
      {"charge counters", {{"charge_now", "1500000"}, {"charge_full", "3000000"}, {"charge_full_design", "4000000"}},
       true, 0.5, 0.75},
      {"above full and above design",
       {{"energy_now", "5"}, {"energy_full", "4"}, {"energy_full_design", "2"}}, true, 1.0, 1.0},
      {"zero design", {{"energy_now", "1"}, {"energy_full", "4"}, {"energy_full_design", "0"}}, true, 0.25, 1.0},
      {"capacity only", {{"capacity", "57"}}, true, 0.57, 1.0},
      {"no charge figure", {{"status", "Charging"}}, false, 0, 0},
      {"garbage", {{"capacity", "lots"}, {"energy_now", "x"}, {"energy_full", "1"}}, false, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case gets its own scratch root named after it, so the single BAT0 of one case never
    // holds another case's files.
    const fs::path root = scratch_dir(std::string("bat-") + c.name);
    Files files = c.files;
    // type is added to every case so the supply is taken as a battery.
    files["type"] = "Battery";
    supply(root, "BAT0", files);
    auto r = list_batteries(root);
    ASSERT_TRUE(r.ok()) << c.name;
    ASSERT_EQ(r->size(), 1u) << c.name;
    // With no usable charge figure, the entry itself fails while the listing stays ok; in the
    // garbage case neither the capacity nor the energy counters can be read as numbers.
    ASSERT_EQ((*r)[0].ok(), c.ok) << c.name;
    if (!c.ok) continue;
    EXPECT_NEAR((*r)[0]->state_of_charge, c.charge, 1e-12) << c.name;
    EXPECT_NEAR((*r)[0]->state_of_health, c.health, 1e-12) << c.name;
  }
}

TEST(ListBatteries, MapsTheKernelStatus) {
  // Matching ignores case, so "charging" maps to Charging, while "Not charging" has no state of
  // its own and becomes Unknown.
  const std::vector<std::pair<std::string, BatteryState>> cases = {
      {"Charging", BatteryState::Charging}, {"Discharging", BatteryState::Discharging},
      {"Full", BatteryState::Full},         {"Empty", BatteryState::Empty},
      {"Not charging", BatteryState::Unknown}, {"Unknown", BatteryState::Unknown},
      {"charging", BatteryState::Charging},
  };
  for (const auto& [status, state] : cases) {
    const fs::path root = scratch_dir("bat-status-" + status);
    supply(root, "BAT0", {{"type", "Battery"}, {"status", status}, {"capacity", "50"}});
    auto r = list_batteries(root);
    ASSERT_TRUE(r.ok() && r->size() == 1 && (*r)[0].ok()) << status;
    EXPECT_EQ((*r)[0]->state, state) << status;
  }
}

TEST(BatteryStateName, NamesEveryState) {
  EXPECT_EQ(battery_state_name(BatteryState::Unknown), "unknown");
  EXPECT_EQ(battery_state_name(BatteryState::Charging), "charging");
  EXPECT_EQ(battery_state_name(BatteryState::Discharging), "discharging");
  EXPECT_EQ(battery_state_name(BatteryState::Empty), "empty");
  EXPECT_EQ(battery_state_name(BatteryState::Full), "full");
}

}  // namespace
}  // namespace vornix
