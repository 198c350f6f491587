// Linux: every power supply of type "Battery" under /sys/class/power_supply, except those whose
// scope is "Device" (the batteries of peripherals) and empty battery bays.
#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "platform/battery.hpp"
#include "platform/kernel_text.hpp"
#include "platform/list_names.hpp"

namespace vornix {

namespace fs = std::filesystem;

std::string_view battery_state_name(BatteryState state) {
  switch (state) {
    case BatteryState::Charging: return "charging";
    case BatteryState::Discharging: return "discharging";
    case BatteryState::Empty: return "empty";
    case BatteryState::Full: return "full";
    case BatteryState::Unknown: break;
  }
  return "unknown";
}

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// now / full, from the first pair of files that both hold a positive full figure.
std::optional<double> ratio(const fs::path& dir, const char* now_name, const char* full_name) {
  const auto now = read_i64(dir / now_name);
  const auto full = read_i64(dir / full_name);
  if (!now || !full || *full <= 0 || *now < 0) return std::nullopt;
  return std::clamp(static_cast<double>(*now) / static_cast<double>(*full), 0.0, 1.0);
}

Result<BatteryInfo> read_battery(const fs::path& dir) {
  BatteryInfo b;
  b.state = battery_state_from_status(read_value(dir / "status").value_or(""));

  // Drivers report energy (µWh) or charge (µAh); a few give only the percentage.
  std::optional<double> charge = ratio(dir, "energy_now", "energy_full");
  if (!charge) charge = ratio(dir, "charge_now", "charge_full");
  if (!charge) {
    if (const auto pct = read_i64(dir / "capacity"); pct && *pct >= 0) {
      charge = std::clamp(static_cast<double>(*pct) / 100.0, 0.0, 1.0);
    }
  }
  if (!charge) return Err{"The battery " + dir.filename().string() + " reports no charge level"};
  b.state_of_charge = *charge;

  std::optional<double> health = ratio(dir, "energy_full", "energy_full_design");
  if (!health) health = ratio(dir, "charge_full", "charge_full_design");
  b.state_of_health = health.value_or(1.0);

  if (const auto cycles = read_i64(dir / "cycle_count"); cycles && *cycles >= 0) {
    b.cycle_count = static_cast<std::uint64_t>(*cycles);
  }
  return b;
}

}  // namespace

BatteryState battery_state_from_status(std::string_view status) {
  const std::string s = lower(std::string(status));
  if (s == "charging") return BatteryState::Charging;
  if (s == "discharging") return BatteryState::Discharging;
  if (s == "full") return BatteryState::Full;
  if (s == "empty") return BatteryState::Empty;
  return BatteryState::Unknown;  // "Unknown", "Not charging" (held by a charge limit), ...
}

Result<std::vector<Result<BatteryInfo>>> list_batteries(const fs::path& root) {
  const fs::path cls = root / "sys/class/power_supply";
  std::error_code ec;
  if (!fs::exists(cls, ec)) return std::vector<Result<BatteryInfo>>{};  // a kernel without the class
  const auto names = list_names(cls);
  if (!names) return Err{"Could not list the power supplies: " + names.error()};
  std::vector<fs::path> dirs;
  for (const std::string& name : *names) dirs.push_back(cls / name);
  std::sort(dirs.begin(), dirs.end());  // BAT0 before BAT1, whatever the directory order

  std::vector<Result<BatteryInfo>> out;
  for (const auto& dir : dirs) {
    if (read_value(dir / "type") != "Battery") continue;
    if (const auto scope = read_value(dir / "scope"); scope && lower(*scope) == "device") continue;
    if (read_i64(dir / "present") == std::int64_t{0}) continue;
    out.push_back(read_battery(dir));
  }
  return out;
}

}  // namespace vornix
