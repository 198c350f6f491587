/*
 * Combines cached folder sizes with the capacity of the volume at "/": used is total minus
 * available, and "others" is used minus the sum of the categories, both floored at zero by
 * saturating subtraction.
 */
#include "commands/breakdown/assemble.hpp"

#include "base/saturating.hpp"
#include "platform/system_info.hpp"

namespace vornix {

VolumeSpace root_volume_space() {
  // A fresh reading of the mounted volumes; the first mounted at "/" counts.
  for (const DiskInfo& d : list_disks())
    if (d.mount_point == "/") return {d.total_bytes, d.available_bytes};
  return {};
}

Json assemble(const BreakdownCache& cache) { return assemble_with(cache, root_volume_space()); }

Json assemble_with(const BreakdownCache& cache, VolumeSpace space) {
  const std::uint64_t used = sat_sub(space.total, space.available);
  std::uint64_t measured = 0;
  for (const auto& c : cache.categories) measured = sat_add(measured, c.bytes);
  Json cats = Json::array();
  for (const auto& c : cache.categories) cats.push_back(to_json(c));
  Json j;
  j["totalBytes"] = space.total;
  j["availableBytes"] = space.available;
  j["usedBytes"] = used;
  j["categories"] = std::move(cats);
  // Total 500, available 200 and measured 350 give used 300 and others 0, not a wrapped-around
  // value.
  j["othersBytes"] = sat_sub(used, measured);
  j["computedAtSecs"] = json_or_null(cache.computed_at_secs);
  return j;
}

}  // namespace vornix
