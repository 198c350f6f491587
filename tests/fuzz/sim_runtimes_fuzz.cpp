// The simulator tool's list of runtimes (`xcrun simctl runtime list -j`).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "commands/simruntime/sim_runtimes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto runtimes = vornix::parse_runtimes(text);
  for (std::size_t i = 0; i < runtimes.size(); ++i) {
    // Only runtime identifiers ever reach the delete command, largest first.
    if (!vornix::is_uuid(runtimes[i].identifier)) std::abort();
    if (i > 0 && runtimes[i - 1].size_bytes < runtimes[i].size_bytes) std::abort();
    (void)vornix::to_json(runtimes[i]).dump();  // throws on text that is not UTF-8
  }
  return 0;
}
