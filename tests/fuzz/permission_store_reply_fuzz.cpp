// The permission store's Lookup answers, as serialised "(a{sas}v)" variants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/permission_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto apps = vornix::parse_lookup_reply(std::string_view(reinterpret_cast<const char*>(data), size));
  // Every count and text the parser returns must stay within its kStoreMax cap, however large the
  // sizes the bytes declare.
  if (apps.size() > vornix::kStoreMaxApps) std::abort();
  for (const auto& a : apps) {
    if (a.app.size() > vornix::kStoreMaxText || a.values.size() > vornix::kStoreMaxValues) std::abort();
    for (const auto& v : a.values)
      if (v.size() > vornix::kStoreMaxText) std::abort();
  }
  return 0;
}
