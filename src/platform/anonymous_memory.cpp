/*
 * Maps and unmaps private, zero-filled, readable and writable memory through mmap.
 */
#include "platform/anonymous_memory.hpp"

#include <sys/mman.h>

namespace vornix {

void* map_anonymous_memory(std::size_t size) {
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // MAP_FAILED becomes nullptr for callers.
  return p == MAP_FAILED ? nullptr : p;
}

void unmap_anonymous_memory(void* addr, std::size_t size) { ::munmap(addr, size); }

}  // namespace vornix
