// Command arguments as they arrive on the command line and over the bridge.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/json_parse.hpp"

namespace {

// Arrays and objects inside one another, counted without recursing.
std::size_t depth_of(const vornix::Json& root) {
  std::size_t deepest = 0;
  std::vector<std::pair<const vornix::Json*, std::size_t>> stack{{&root, 0}};
  while (!stack.empty()) {
    const auto [j, d] = stack.back();
    stack.pop_back();
    if (!j->is_structured()) continue;
    deepest = std::max(deepest, d + 1);
    for (const auto& child : *j) stack.emplace_back(&child, d + 1);
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto args = vornix::parse_arguments(text); args && !args->is_object()) std::abort();
  // Limits small enough for the fuzzer to reach: what passes stays within them.
  const vornix::JsonLimits small{.max_bytes = 2048, .max_depth = 6};
  if (const auto value = vornix::parse_json_limited(text, small); value && depth_of(*value) > small.max_depth)
    std::abort();
  return 0;
}
