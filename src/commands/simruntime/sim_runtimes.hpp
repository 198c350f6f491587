#pragma once
// Xcode simulator runtimes, listed and deleted through `xcrun simctl runtime`. A deleted runtime
// is gone for good (the tool removes it); it can be downloaded again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/result.hpp"

namespace vornix {

struct SimRuntime {
  std::string identifier;
  std::string name;
  std::uint64_t size_bytes = 0;
  std::string state;
  std::optional<std::string> last_used;
  bool deletable = true;
};

Json to_json(const SimRuntime& r);

// 8-4-4-4-12 hexadecimal digits, either case.
bool is_uuid(std::string_view text);

// The tool's JSON (an object of runtimes keyed by name) → runtimes, largest first; anything
// else gives an empty list.
std::vector<SimRuntime> parse_runtimes(const std::string& json_text);

Result<std::vector<SimRuntime>> list_sim_runtimes();
// Deletes in request order; the identifiers deleted, or the first failure.
Result<std::vector<std::string>> delete_sim_runtimes(const std::vector<std::string>& identifiers);

}  // namespace vornix
