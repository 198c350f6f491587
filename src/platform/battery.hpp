#pragma once
// The battery reader: the machine's own batteries (not those of attached devices such as a
// mouse), with their state, charge, health and cycle count.
//
// On Linux the figures come from <root>/sys/class/power_supply, so tests can point the reader at
// a recorded tree ("/" in production).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace vornix {

enum class BatteryState { Unknown, Charging, Discharging, Empty, Full };

// "unknown", "charging", "discharging", "empty" or "full".
std::string_view battery_state_name(BatteryState state);

struct BatteryInfo {
  BatteryState state = BatteryState::Unknown;
  double state_of_charge = 0;   // 0 to 1
  double state_of_health = 1;   // 0 to 1: full capacity against design capacity (1 when unknown)
  std::optional<std::uint64_t> cycle_count;
};

#ifdef __linux__
// The state a power supply's "status" text names (Unknown for anything else).
BatteryState battery_state_from_status(std::string_view status);
#endif

// The batteries in the system's order. The whole listing fails when the power-supply class
// cannot be read; one entry fails when its battery gives no usable charge figure.
Result<std::vector<Result<BatteryInfo>>> list_batteries(const std::filesystem::path& root = "/");

}  // namespace vornix
