// /proc/cpuinfo: the logical CPUs with their brand, and the physical cores.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto cpus = vornix::parse_cpuinfo_cpus(text);
  // A core is a "core id" line inside a CPU's block, so there are never more cores than CPUs
  // plus the one block before the first "processor" line.
  if (vornix::count_cpuinfo_cores(text) > cpus.size() + 1) std::abort();
  return 0;
}
