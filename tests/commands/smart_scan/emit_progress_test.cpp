#include "commands/smart_scan/emit_progress.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/recorded_events.hpp"

namespace vornix {
namespace {

TEST(EmitProgress, BroadcastsTheRecordWithItsKeysInOrder) {
  EventBus bus;
  testing::RecordedEvents events;
  testing::record_events(bus, events);
  AppHandle app{&bus, nullptr, nullptr};
  emit_progress(app, "user-caches", 3, 12288, false);
  // The largest uint64 byte count is written in full as an integer, with no rounding.
  emit_progress(app, "user-caches", 4, std::numeric_limits<std::uint64_t>::max(), true);
  emit_progress(AppHandle{}, "logs", 1, 1, true);  // nobody listening: nothing happens
  const std::vector<testing::RecordedEvent> got = testing::recorded(events);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "scan://progress");
  EXPECT_EQ(got[0].payload, R"({"category":"user-caches","itemsScanned":3,"bytes":12288,"done":false})");
  EXPECT_EQ(got[1].payload, R"({"category":"user-caches","itemsScanned":4,"bytes":18446744073709551615,"done":true})");
}

}  // namespace
}  // namespace vornix
