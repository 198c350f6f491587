#include "commands/smart_scan/emit_progress.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "command/events.hpp"

namespace vornix {
namespace {

TEST(EmitProgress, BroadcastsTheRecordWithItsKeysInOrder) {
  EventBus bus;
  std::vector<std::pair<std::string, std::string>> got;
  bus.listen([&](const std::string& e, const std::string& p) { got.emplace_back(e, p); });
  AppHandle app{&bus, nullptr, nullptr};
  emit_progress(app, "user-caches", 3, 12288, false);
  emit_progress(app, "user-caches", 4, std::numeric_limits<std::uint64_t>::max(), true);
  emit_progress(AppHandle{}, "logs", 1, 1, true);  // nobody listening: nothing happens
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].first, "scan://progress");
  EXPECT_EQ(got[0].second, R"({"category":"user-caches","itemsScanned":3,"bytes":12288,"done":false})");
  EXPECT_EQ(got[1].second, R"({"category":"user-caches","itemsScanned":4,"bytes":18446744073709551615,"done":true})");
}

}  // namespace
}  // namespace vornix
