#pragma once
// How this process's allocator treats large blocks.

namespace vornix {

// From now on, blocks of kLargeBlockBytes and more are mapped on their own and given back to the
// system as soon as they are freed. By default the C library raises that bar each time such a
// block is freed, so a scan's large answers end up in the heap and stay resident, in pieces
// between what is still in use, for the life of a program that runs all day.
inline constexpr unsigned kLargeBlockBytes = 256u << 10;
void return_large_blocks_when_freed();

}  // namespace vornix
