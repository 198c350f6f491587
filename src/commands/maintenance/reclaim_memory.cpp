/*
 * Frees memory by pressure: it takes a reading, sizes a target from the free memory, and splits
 * the target into blocks. It asks a MemoryHolder to hold each block in turn, releases them all,
 * and reads again. The result is how much used memory dropped between the two readings. Reader and
 * holder are passed in, so the same run works over real or substitute memory.
 */
#include "commands/maintenance/reclaim_memory.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/saturating.hpp"
#include "platform/anonymous_memory.hpp"
#include "platform/system_info.hpp"

namespace vornix {

// Example: total 16 GiB, used 10 GiB gives free 6 GiB and three quarters 4.5 GiB, under the 6 GiB
// cap; used above total gives free 0 and a target of 0.
std::uint64_t reclaim_target(const MemoryReading& r) {
  const std::uint64_t free = sat_sub(r.total, r.used);
  // ⌊3 × free / 4⌋ without overflowing 64 bits.
  const std::uint64_t three_quarters = (free / 4) * 3 + ((free % 4) * 3) / 4;
  return three_quarters < kReclaimCap ? three_quarters : kReclaimCap;
}

std::vector<std::uint64_t> reclaim_blocks(std::uint64_t target) {
  std::vector<std::uint64_t> blocks;
  // Example: a target of 600 MiB gives blocks of 256, 256 and 88 MiB; a target of 0 gives no
  // blocks.
  for (std::uint64_t done = 0; done < target;) {
    const std::uint64_t size = std::min(target - done, kReclaimBlock);
    blocks.push_back(size);
    done += size;
  }
  return blocks;
}

std::uint64_t reclaim_memory_with(const std::function<MemoryReading()>& read, const MemoryHolder& holder) {
  const MemoryReading before = read();
  for (const std::uint64_t size : reclaim_blocks(reclaim_target(before))) {
    // A refused request only shortens the pressure phase.
    if (!holder.hold(size)) break;
  }
  holder.release_all();
  const MemoryReading after = read();
  // Saturating, so a run after which used memory grew reports 0.
  return sat_sub(before.used, after.used);
}

MemoryHolder real_memory_holder() {
  struct Block {
    void* addr;
    std::size_t len;
  };
  // Both lambdas capture the same shared list, so release_all unmaps exactly what hold mapped,
  // even through copies of the holder.
  auto blocks = std::make_shared<std::vector<Block>>();
  blocks->reserve(kReclaimCap / kReclaimBlock + 1);  // so that keeping a block never allocates
  MemoryHolder h;
  h.hold = [blocks](std::uint64_t bytes) {
    // Zero-byte requests and sizes that do not fit size_t are refused.
    if (bytes == 0 || bytes > SIZE_MAX) return false;
    const auto len = static_cast<std::size_t>(bytes);
    void* p = map_anonymous_memory(len);
    if (p == nullptr) return false;
    auto* bytes_ptr = static_cast<volatile unsigned char*>(p);
    // Writing the block, then one byte per stride through a volatile pointer, makes the system
    // back each page with real memory rather than leave it only reserved.
    std::memset(p, 0, len);
    for (std::size_t off = 0; off < len; off += kTouchStride) bytes_ptr[off] = 1;
    blocks->push_back({p, len});
    return true;
  };
  h.release_all = [blocks] {
    for (const Block& b : *blocks) unmap_anonymous_memory(b.addr, b.len);
    blocks->clear();
  };
  return h;
}

// Takes a fresh system snapshot and refreshes just its memory figures.
MemoryReading read_memory_reading() {
  SystemSnapshot snap = new_snapshot();
  refresh_memory(snap);
  return {snap.memory.total_bytes, snap.memory.used_bytes};
}

std::uint64_t reclaim_memory() { return reclaim_memory_with(read_memory_reading, real_memory_holder()); }

}  // namespace vornix
