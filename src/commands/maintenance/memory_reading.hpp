#pragma once
// Total and used physical memory from a fresh reading of the system's figures.
#include <filesystem>
#include <string>

#include "commands/maintenance/reclaim_memory.hpp"

namespace vornix {

MemoryReading read_memory_reading();

// Used = MemTotal − MemAvailable of a /proc/meminfo text (kB figures); zeros when unreadable.
MemoryReading parse_meminfo(const std::string& text);

}  // namespace vornix
