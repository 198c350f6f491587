/*
 * Reads physical memory figures from the text of /proc/meminfo. The parser keeps the MemTotal and
 * MemAvailable lines and turns their kB values into total and used bytes.
 */
#include "commands/maintenance/memory_reading.hpp"

#include <sstream>

#include "lib/atomic_file.hpp"
#include "lib/saturating.hpp"

namespace vornix {

MemoryReading parse_meminfo(const std::string& text) {
  std::uint64_t total_kb = 0, available_kb = 0;
  bool have_total = false, have_available = false;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t value = 0;
    // Lines that do not start with a key followed by a number are skipped.
    if (!(fields >> key >> value)) continue;
    if (key == "MemTotal:") {
      total_kb = value;
      have_total = true;
    } else if (key == "MemAvailable:") {
      available_kb = value;
      have_available = true;
    }
  }
  // Both keys must be present; otherwise the reading is all zeros.
  if (!have_total || !have_available) return {};
  // kB become bytes with saturating arithmetic, and used is floored at 0 should MemAvailable
  // exceed MemTotal.
  return {sat_mul(total_kb, 1024), sat_mul(sat_sub(total_kb, available_kb), 1024)};
}

MemoryReading read_memory_reading() {
  auto text = read_file("/proc/meminfo");
  return text ? parse_meminfo(*text) : MemoryReading{};
}

}  // namespace vornix
