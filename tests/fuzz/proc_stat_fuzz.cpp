// /proc/stat: the CPU times and the per-CPU lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto t = vornix::parse_proc_stat_cpu(text)) {
    if (t->busy > t->total) std::abort();
    // The usage from an empty first sample to the parsed times must lie in 0 to 100; the negated
    // test also aborts on NaN.
    const float usage = vornix::cpu_usage_between({}, *t);
    if (!(usage >= 0.0f && usage <= 100.0f)) std::abort();
  }
  (void)vornix::count_proc_stat_cpus(text);
  return 0;
}
