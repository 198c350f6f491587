#pragma once
// Frees memory without administrator rights: briefly holds up to three quarters of the free
// memory (at most 6 GiB, in touched blocks of at most 256 MiB), then lets it all go, so the
// system pushes out what it can; reports how much used memory went away.
#include <cstdint>
#include <functional>
#include <vector>

namespace vornix {

struct MemoryReading {
  std::uint64_t total = 0;
  std::uint64_t used = 0;
};

constexpr std::uint64_t kReclaimCap = 6ull << 30;     // 6 GiB
constexpr std::uint64_t kReclaimBlock = 256ull << 20;  // 256 MiB
constexpr std::uint64_t kTouchStride = 16384;          // one write per 16 KiB page

// What holding memory takes: `hold` requests one block of `bytes`, fills and touches it and
// keeps it; false when the request is refused. `release_all` lets every held block go.
struct MemoryHolder {
  std::function<bool(std::uint64_t bytes)> hold;
  std::function<void()> release_all;
};

// min(⌊3 × free / 4⌋, 6 GiB), free being total − used floored at 0.
std::uint64_t reclaim_target(const MemoryReading& r);
// The block sizes that reach `target`.
std::vector<std::uint64_t> reclaim_blocks(std::uint64_t target);

// The whole run over the given reader and holder; the bytes of used memory freed.
std::uint64_t reclaim_memory_with(const std::function<MemoryReading()>& read, const MemoryHolder& holder);

// The holder that really maps anonymous memory (failures reported, never fatal).
MemoryHolder real_memory_holder();

// Production: the system's readings and real memory.
std::uint64_t reclaim_memory();

}  // namespace vornix
